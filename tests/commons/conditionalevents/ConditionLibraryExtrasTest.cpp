// The parts of the condition library the game does not use: the generic
// threshold query, the ratio helper, the manifest-driven record loader and
// the hand-testing component.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "commons/conditionalevents/ConditionTools.h"
#include "commons/conditionalevents/GameStateQuery.h"
#include "commons/conditionalevents/ManifestDrivenJsonDataProvider.h"
#include "commons/conditionalevents/TestUI.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace korvel::Commons::ConditionalEvents;

// Exercises a threshold query, a loader that finds its data files through a manifest, and a UI
// component that raises an event with a slider's value. Coins supplies what the generic query
// cannot know about its value type (reading, ratio and text) and leaves the comparing to the base.
// Quest is the record the loader fills. The loader gets its files from a lookup in a map, which
// answers nullopt for a missing name, so broken inputs are made by editing a copy of that map.
class Coins final : public GameStateQuery<int> {
public:
    Coins(ComparerType comparer, int threshold) : GameStateQuery("coins", comparer, threshold) {}
    void Add(int amount) { value += amount; }
    std::string Name() const override { return "Coins"; }

protected:
    // std::stoi throws on text that does not begin with a number and ignores whatever follows one.
    int ParseValueFromString(const std::string& text) const override { return std::stoi(text); }
    float GetRatio(const int& current, const int& target) const override {
        // Passes the initial value along, so progress is measured from where the query began and
        // not from zero.
        return ConditionTools::GetRatio(initialValue, current, target, comparer);
    }
    std::string ToText(const int& v) const override { return std::to_string(v); }
};

TEST(ThresholdQueryTest, ComparesItsValueReportsProgressAndKeepsItAsText) {
    // For whole numbers, greater than 9 is first met at 10, which is why 5 coins are half way.
    Coins coins(ComparerType::Greater, 9);
    coins.Add(5);
    EXPECT_FALSE(coins.IsValid());
    EXPECT_FLOAT_EQ(coins.CompletionPercentage(), 0.5F);  // 5 of the way from 0 to 10
    EXPECT_EQ(coins.SerializeData(), "[Value:5]");
    // The surplus closing bracket does not spoil the number: the value read is 12, which is above
    // 9.
    coins.DeserializeData("[Value:12]]");
    EXPECT_TRUE(coins.IsValid());
    EXPECT_EQ(coins.Debug(), "Coins => Truev 12 Greater t 9");
    coins.Reset();
    EXPECT_FALSE(coins.IsValid());
    coins.ForceValid();
    EXPECT_TRUE(coins.IsValid());
    // Less than -1 is first met at -2, two steps from the start at 0. None has been taken, so the
    // ratio is 1 - 2/2 = 0.
    EXPECT_FLOAT_EQ(ConditionTools::GetRatio(0, 0, -1, ComparerType::Lesser), 1.0F - 2.0F / 2.0F);
    // Start, current value and target coincide, so there is no distance to divide by; the
    // condition is met and the ratio is 1.
    EXPECT_FLOAT_EQ(ConditionTools::GetRatio(3, 3, 3, ComparerType::Equal), 1.0F);
}

// A record for the loader, which files it under its Id. Fields pairs each JSON key with the member
// it fills. A key may be absent: the record with only an Id below gets as far as the duplicate
// check.
struct Quest {
    std::string Id;
    int reward = 0;
    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("reward", reward);
    }
};

TEST(ManifestDrivenJsonDataProviderTest, LoadsEveryModuleTheManifestNamesAndRefusesBadOnes) {
    // File names are built from the base name "Events/Quests": "_manifest" is added for the list,
    // and each module name in it for the data, so module A is read from "Events/QuestsA".
    std::map<std::string, std::string> files = {
        {"Events/Quests_manifest", R"({"modules": ["A", "B"]})"},
        {"Events/QuestsA", R"({"data": [{"Id": "q1", "reward": 5}]})"},
        {"Events/QuestsB", R"({"data": [{"Id": "q2", "reward": 7}]})"},
    };
    auto source = [&files](const std::string& name) -> std::optional<std::string> {
        const auto it = files.find(name);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    ManifestDrivenJsonDataProvider<Quest> provider("Events/Quests", source);
    provider.Load();
    ASSERT_EQ(provider.Data.size(), 2U);
    EXPECT_EQ(provider.Data.at("q2").reward, 7);

    struct Case {
        std::string file;
        std::optional<std::string> text;
        std::string message;
    };
    // Each case changes one file: a text replaces its content, nullopt removes it. The last one
    // repeats q1, which QuestsA already holds, so an Id must be unique across all modules and not
    // just within its own.
    const Case cases[] = {
        {"Events/Quests_manifest", std::nullopt, "Warning Events/Quests_manifest doesn't exist!"},
        {"Events/Quests_manifest", "{modules", "Data manifest failed to load."},
        {"Events/QuestsB", std::nullopt, "Warning Events/QuestsB doesn't exist"},
        {"Events/QuestsB", R"({"data": [{"Id": 3}]})", "Cannot read partial event record from Events/QuestsB"},
        {"Events/QuestsB", R"({"data": [{"Id": "q1"}]})", "Record q1 is listed twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // A fresh copy for each case, so one broken file does not carry over into the next.
        auto broken = files;
        if (c.text) {
            broken[c.file] = *c.text;
        } else {
            broken.erase(c.file);
        }
        ManifestDrivenJsonDataProvider<Quest> bad(
            "Events/Quests", [&broken](const std::string& name) -> std::optional<std::string> {
                const auto it = broken.find(name);
                return it == broken.end() ? std::nullopt
                                          : std::optional<std::string>(it->second);
            });
        try {
            bad.Load();
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    JsonData<Quest> twice;
    // Both records have the Id q and differ only in reward; the Id alone decides what is a
    // duplicate.
    twice.data = {{"q", 1}, {"q", 2}};
    EXPECT_THROW((void)twice.ToDictionary(), std::invalid_argument);
}

class TestUiTest : public engine::testing::UiFixture {};

TEST_F(TestUiTest, TheSliderShowsItsValueAndTheActionRaisesIt) {
    auto& canvas = engine::UiFactory::CreateCanvas("Canvas", engine::Vector2(360, 640));
    auto& slider = engine::UiFactory::CreateSlider("Slider", canvas.transform(),
                                                   engine::Vector2(300, 40));
    auto& text = engine::UiFactory::CreateText("Value", canvas.transform(), "", 20, engine::Color(0, 0, 0, 1));
    auto& ui = canvas.AddComponent<::Test::TestUI>();
    // Both pointers are set before the first step, so the component has its slider and text from
    // its first frame.
    ui.slider = &slider;
    ui.text = &text;
    Step();
    std::vector<float> raised;
    // The event is static and outlives the component, so the subscription is held in a local. It
    // is declared after raised and therefore ends before the vector its lambda fills.
    auto keep = ::Test::TestUI::OnEventOccured.SubscribeScoped([&](float v) { raised.push_back(v); });
    slider.SetValue(0.25F);
    // std::to_string writes six decimals, so the text reads 0.250000.
    EXPECT_EQ(text.text(), std::to_string(0.25F));
    ui.TestAction();
    // A single entry: moving the slider raised nothing, only the action did.
    EXPECT_EQ(raised, std::vector<float>{0.25F});
}

}  // namespace
