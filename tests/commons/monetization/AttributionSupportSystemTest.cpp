// The attribution wrapper: tokens by event name, the SDK its settings name,
// and the player's consent as the SDK's switch.
#include "commons/monetization/Attribution/AttributionSupportSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/monetization/Attribution/AttributionMonetizationPlugin.h"
#include "commons/monetization/Attribution/DesktopAttributionSdk.h"
#include "engine/core/Application.h"

namespace korvel::Commons::Monetization::Attribution {
namespace {

// Checks the attribution wrapper from the event name given to SendEvent down to what the SDK
// writes. The wrapper takes a factory that turns the template name in its settings into an SDK,
// and a function that tells whether the player consented; the parameters are set before Init asks
// for the SDK. The desktop SDK writes each event as a line of JSON under the persistent data path,
// which the fixture points at a folder of its own and reads back through Lines. The factory here
// knows one name and returns null for others, which Init reports as an error.
AttributionSupportSystem::SdkSource DesktopSdk() {
    return [](const std::string& name) -> std::unique_ptr<IAttributionSdk> {
        if (name == DesktopAttributionSdk::TemplateName) {
            return std::make_unique<DesktopAttributionSdk>();
        }
        return nullptr;
    };
}

// Lists one event that can be sent, and a NO_TOKEN row that is listed and yet must not reach the
// file.
std::shared_ptr<AttributionSystemParameters> Settings(std::string sdk) {
    auto settings = std::make_shared<AttributionSystemParameters>();
    settings->sdkTemplate = std::move(sdk);
    settings->atributionEvents.entries = {{"LEVEL_COMPLETED", "t33"}, {"NO_TOKEN", ""}};
    return settings;
}

class AttributionSupportSystemTest : public ::testing::Test {
protected:
    AttributionSupportSystemTest() {
        // The test name keeps the tests of one run apart, and the seed separates runs that use
        // different seeds.
        folder_ = std::filesystem::temp_directory_path() /
                  ("attribution-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run with the same seed that stopped halfway may have left its folder behind, and its
        // old lines would be counted as new.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // This path holds for the whole process, so it is set before a test creates the SDK that
        // writes there.
        engine::Application::SetPersistentDataPath(folder_.string());
    }
    ~AttributionSupportSystemTest() override { std::filesystem::remove_all(folder_); }

    // A file that was never created gives an empty list, because getline fails at once on a stream
    // that did not open. A line that is not valid JSON throws and fails the test.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder_ / DesktopAttributionSdk::FileName);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    std::filesystem::path folder_;
};

TEST_F(AttributionSupportSystemTest, EventsReachTheFileOnlyWithConsentAndATokenWithTheirParameters) {
    for (const bool consent : {false, true}) {
        SCOPED_TRACE(consent);
        // Both rounds share the folder; without this, what one round wrote could be counted in the
        // next.
        std::filesystem::remove(folder_ / DesktopAttributionSdk::FileName);
        AttributionSupportSystem wrapper(DesktopSdk(), [consent] { return consent; });
        wrapper.SetParameters(Settings(DesktopAttributionSdk::TemplateName));
        int done = 0;
        wrapper.Init([&done](Support::ISupportSystem&) { ++done; });
        // Refused consent does not hold up the start: the callback runs once either way.
        EXPECT_EQ(done, 1);
        wrapper.SendEvent("LEVEL_COMPLETED", {{"level_number", "12"}}, {{"partner", "p"}});
        wrapper.SendEvent("NO_TOKEN");
        wrapper.SendEvent("NOT_LISTED");
        const auto lines = Lines();
        if (!consent) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]["event"], "LEVEL_COMPLETED");
        EXPECT_EQ(lines[0]["token"], "t33");
        EXPECT_EQ(lines[0]["callbackParameters"]["level_number"], "12");
        EXPECT_EQ(lines[0]["partnerParameters"]["partner"], "p");
    }
}

TEST_F(AttributionSupportSystemTest, ATemplateWithoutAnSdkFailsTheStartNamingIt) {
    AttributionSupportSystem wrapper(DesktopSdk(), [] { return true; });
    wrapper.SetParameters(Settings("MissingSdk"));
    int done = 0;
    try {
        wrapper.Init([&done](Support::ISupportSystem&) { ++done; });
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("'MissingSdk'"), std::string::npos) << error.what();
    }
    // The start did not finish, so its callback must not have run.
    EXPECT_EQ(done, 0);
}

TEST_F(AttributionSupportSystemTest, AnEventListedTwiceFailsEveryLookup) {
    AttributionEventRegistry registry;
    // A is listed twice. Even looking up B, which is listed once, has to throw, so the mistake
    // shows whichever event is used first.
    registry.entries = {{"A", "1"}, {"B", "2"}, {"A", "3"}};
    EXPECT_THROW((void)registry["B"], std::runtime_error);
    // A failed lookup must leave nothing buffered, or the next one could answer from a half-filled
    // table instead of throwing again.
    EXPECT_FALSE(registry.IsBuffered());
    EXPECT_THROW((void)registry["B"], std::runtime_error);

    // Removes the second A row. As nothing was buffered, the next lookup reads the corrected list
    // and finds "1".
    registry.entries.pop_back();
    EXPECT_EQ(registry["A"], "1");
    EXPECT_EQ(registry["C"], "");
}

TEST_F(AttributionSupportSystemTest, TheGamesRegistryIsUsedOnlyWhenTheSettingsListNone) {
    auto own = std::make_shared<AttributionEventRegistry>();
    own->entries = {{"LEVEL_COMPLETED", "game"}};
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed);
        std::filesystem::remove(folder_ / DesktopAttributionSdk::FileName);
        AttributionSupportSystem wrapper(DesktopSdk(), [] { return true; });
        auto settings = Settings(DesktopAttributionSdk::TemplateName);
        if (!listed) {
            // With the list emptied, the token comes from the game's registry: "game" instead of
            // "t33".
            settings->atributionEvents.entries.clear();
        }
        wrapper.SetParameters(settings);
        wrapper.Init(nullptr);
        // Handed over after Init, and still in effect for the next event.
        wrapper.UseEventRegistry(own);
        wrapper.SendEvent("LEVEL_COMPLETED");
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]["token"], listed ? "t33" : "game");
    }
}

TEST_F(AttributionSupportSystemTest, ThePluginNamesTheMissingService) {
    AttributionMonetizationPlugin plugin;
    MonetizationPersistence record;
    AttributionSupportSystem wrapper(DesktopSdk(), [] { return true; });
    // The attribution service is checked first: with both missing it is the one named, and only
    // once it is given does the missing ad service show up.
    const struct {
        Support::ISupportSystem* attribution;
        const char* parameter;
    } cases[] = {{nullptr, "attributionSupport"}, {&wrapper, "adSupport"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        try {
            plugin.Initialize(c.attribution, nullptr, record, nullptr);
            FAIL() << "no error";
        } catch (const ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), c.parameter);
        }
    }
}

}  // namespace
}  // namespace korvel::Commons::Monetization::Attribution
