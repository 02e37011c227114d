// Process-wide services: the data folder, resources and templates, the clock,
// the random source and logging from other threads.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/serialization/Json.h"
#include "engine/support/EngineFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::EngineFixture;

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
public:
    // Keeps the name pointer without copying the text, so the name must outlive the object; the
    // string literals used here do. A null value removes the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        if (old != nullptr) {
            // The old text is copied because the pointer from getenv may no longer be valid once
            // the variable is changed. An empty optional records that the variable was not set, so
            // the destructor unsets it rather than leaving it blank.
            old_ = old;
        }
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    // A copy would restore the variable a second time, possibly after something else had changed
    // it.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ApplicationTest, DataFolderComesFromOverrideThenXdgThenHomeAndIsCreated) {
    fs::path root = fs::temp_directory_path() / "plovets-app-test";
    // A folder left by an earlier run would satisfy the is_directory check below even if nothing
    // were created.
    fs::remove_all(root);
    struct Case {
        std::string overrideDir;
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        fs::path expected;
    };
    const std::string r = root.string();
    // The first row sets both variables and the XDG one wins. The home row adds .local/share
    // before the application's own folders. In the last row the override wins over XDG and is used
    // exactly as given, with no folders added.
    for (const auto& c : {Case{"", r + "/xdg", r + "/home", root / "xdg/korvel/Plovets"},
                          Case{"", "", r + "/home", root / "home/.local/share/korvel/Plovets"},
                          Case{r + "/given", r + "/xdg", std::nullopt, root / "given"}}) {
        // Both variables are in place before Reset and the path query, and go back to their old
        // values at the end of each pass.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg ? c.xdg->c_str() : nullptr);
        ScopedEnv home("HOME", c.home ? c.home->c_str() : nullptr);
        Application::Reset(c.overrideDir, "", true);
        EXPECT_EQ(fs::path(Application::persistentDataPath()), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
    // Drops the last row's override, which points into the folder about to be deleted.
    Application::Reset("", "", true);
    fs::remove_all(root);
    EXPECT_EQ(Application::version(), PLOVETS_VERSION);
}

class ResourcesTest : public EngineFixture {
protected:
    // Runs after the EngineFixture constructor, so this asset path is the one in force when a test
    // body starts.
    ResourcesTest() { Application::SetAssetsPath(PLOVETS_TEST_DATA_DIR "/assets"); }
};

TEST_F(ResourcesTest, LoadsTextByNameWithoutExtension) {
    auto words = Resources::Load<TextAsset>("Words");
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->name(), "Words");
    EXPECT_EQ(words->text(), "APPLE\nPEAR\n");
    EXPECT_NE(Resources::Load<TextAsset>("Text/Languages/US-en"), nullptr);
    auto json = Json::LoadResource("Text/Languages/US-en");
    ASSERT_TRUE(json.has_value());
    EXPECT_TRUE((*json)["entries"].is_array());

    // Names are refused by their form, not resolved: "Text/../Words" would lead to the Words asset
    // loaded above, yet it must give null.
    for (const char* bad :
         {"Missing", "", "../assets/Words", "/etc/passwd", "Text/../Words", "Text//US-en"}) {
        EXPECT_EQ(Resources::Load<TextAsset>(bad), nullptr) << bad;
    }
    // A missing resource is an empty result, while one that exists but cannot be read as JSON
    // throws, so callers can tell absence from damage.
    EXPECT_FALSE(Json::LoadResource("Missing").has_value());
    EXPECT_THROW(Json::LoadResource("Broken"), JsonFieldError);
}

TEST_F(ResourcesTest, TemplatesBuildTreesUnderAParent) {
    // The builder receives a root that already exists and adds to it. It sets no name, so the
    // "Cell" expected below comes from Instantiate, which names the root after the template.
    Resources::RegisterTemplate("Cell", [](GameObject& root) {
        GameObject::Create("Letter", &root.transform());
        root.SetTag("Cell");
    });
    GameObject& grid = GameObject::Create("Grid");
    GameObject& cell = Resources::Instantiate("Cell", &grid.transform());
    EXPECT_EQ(cell.name(), "Cell");
    EXPECT_EQ(cell.transform().parent(), &grid.transform());
    EXPECT_NE(grid.transform().Find("Cell/Letter"), nullptr);
    EXPECT_TRUE(Resources::HasTemplate("Cell"));
    // An unknown template throws, unlike Load, which returns null for an unknown asset.
    EXPECT_THROW(Resources::Instantiate("Nope"), std::invalid_argument);
}

TEST_F(EngineFixture, TimeFollowsTheFramesAndTheTimeScale) {
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    Step(30);
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
    // 30 frames of 1/60 s make 0.5 s.
    EXPECT_NEAR(Time::time(), 0.5f, 1e-5f);
    Time::SetTimeScale(0.5f);
    Step(60);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 120.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
    // The 60 frames at half scale add 60/120 = 0.5 s of scaled time but a full second of unscaled
    // time, hence 1.0 here and 1.5 below.
    EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime(), 1.5f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.5f, 1e-5f);
    Time::SetTimeScale(-1.0f);
    // A negative scale is held at 0, so time can stand still but not run backwards.
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(EngineFixture, LinesLoggedOnOtherThreadsArriveOnTheMainThreadNextFrame) {
    // Joining first proves the worker has already logged, so the line missing from the capture
    // below is being held for the next step rather than still to come.
    std::thread([] { Debug::LogError("from a worker"); }).join();
    EXPECT_FALSE(log_.Contains("from a worker"));
    Step();
    EXPECT_TRUE(log_.Contains("from a worker"));
}

TEST(RandomTest, RangesAndSeeds) {
    Random::InitState(42);
    std::vector<int> first;
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 7);
        ASSERT_GE(v, 3);
        // The integer upper bound is excluded, while the float range below may return its upper
        // bound.
        ASSERT_LT(v, 7);
        sawMin |= v == 3;
        first.push_back(v);
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // With the bounds reversed, the first argument can still be returned and the second cannot, so
    // the result lies in 4 to 7.
    int reversed = Random::Range(7, 3);
    EXPECT_GT(reversed, 3);
    EXPECT_LE(reversed, 7);

    Random::InitState(42);
    // The float and circle draws are repeated in the same order as in the first loop, because a
    // seed promises the same values only for the same sequence of calls.
    for (int expected : std::vector(first.begin(), first.begin() + 20)) {
        EXPECT_EQ(Random::Range(3, 7), expected);
        Random::Range(-1.0f, 1.0f);
        Random::insideUnitCircle();
    }
}

}  // namespace
}  // namespace engine
