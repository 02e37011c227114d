// The fan-out sends every event to each ready provider it was built over,
// and the providers write what they would send to their files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "commons/analytics/Analytics.h"
#include "commons/analytics/AnalyticsSupport.h"
#include "commons/analytics/AnalyticsTools.h"
#include "commons/analytics/Providers/AmplitudeSupportSystem.h"
#include "commons/analytics/Providers/GameAnalyticsSupportSystem.h"
#include "commons/analytics/Providers/TovikCoreLoginSupportSystem.h"
#include "commons/support/SupportSystem.h"
#include "engine/core/Application.h"
#include "engine/support/EngineFixture.h"

namespace korvel::Commons::Analytics {
namespace {

using Providers::AmplitudeSupportSystem;
using Providers::GameAnalyticsSupportSystem;

// Checks that one logged event reaches the providers that were named and are ready, by reading
// back the files they write. The path runs from a type factory to a registry of support systems,
// then to the fan-out, and ends in files under the persistent data path. The fixture therefore
// sets that path and fills the factory before a test makes its registry. Parameter texts and the
// online sign-in are tested without the fixture. Reading parses one JSON value per line, and a
// file that does not exist gives an empty list.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

// A wrapper that never reports, to hold its dependents back.
class Pending final : public Support::ISupportSystem {
public:
    void SetParameters(const std::shared_ptr<ISystemParameters>&) override {}
    // The callback is dropped without being called, so this system never counts as ready.
    void Init(OnDone) override {}
};

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name in the path keeps the tests' files apart, and removing the directory
        // first clears what an interrupted run left behind.
        dir_ = std::filesystem::temp_directory_path() /
               ("plovets_analytics_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // The data path is global to the process, so the old value is kept for TearDown to put
        // back.
        oldData_ = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath(dir_.string());
        AnalyticsSupport::Register(*factory_);
        // The name joins namespace and type name with a dot; the entry made in Registry gives the
        // same two parts separately.
        factory_->Register("Test.Pending", "", [] { return std::make_shared<Pending>(); });
    }
    void TearDown() override {
        engine::Application::SetPersistentDataPath(oldData_);
        std::filesystem::remove_all(dir_);
    }

    // Builds and initialises a registry of three systems. With the flag set, the game-analytics
    // provider depends on Pending and so never becomes ready; without it, both real providers are
    // ready on return.
    std::unique_ptr<Support::SupportSystem> Registry(bool gameAnalyticsWaits) {
        auto parameters = std::make_shared<Support::SupportSystemParameters>();
        auto add = [&](std::string type, std::string ns, std::vector<std::string> deps) {
            Support::SystemEntry entry;
            entry.TypeName = std::move(type);
            entry.NameSpace = std::move(ns);
            entry.Dependencies = std::move(deps);
            parameters->Record.push_back(entry);
        };
        add("Pending", "Test", {});
        add("AmplitudeSupportSystem", "korvel.Commons.Analytics.Providers", {});
        add("GameAnalyticsSupportSystem", "korvel.Commons.Analytics.Providers",
            gameAnalyticsWaits ? std::vector<std::string>{"Pending"} : std::vector<std::string>{});
        auto registry = Support::SupportSystem::Create(parameters, factory_);
        // This has to come before an Analytics is built over the registry, because the fan-out
        // connects to ready providers in its constructor.
        registry->Initialize();
        return registry;
    }

    std::filesystem::path dir_;
    std::string oldData_;
    std::shared_ptr<Support::SupportSystemFactory> factory_ =
        std::make_shared<Support::SupportSystemFactory>();
};

TEST_F(AnalyticsTest, EveryEventReachesEachProviderWithItsParameters) {
    auto registry = Registry(false);
    Analytics analytics(std::vector<std::string>{"AmplitudeSupportSystem",
                                                 "GameAnalyticsSupportSystem"},
                        *registry, false);
    EXPECT_EQ(analytics.TrackerCount(), 2u);
    analytics.LogEvent("LEVEL_COMPLETED", 0,
                       {{"LEVEL_NUMBER", 3}, {"EMPTY", ""}, {"LEVEL_DURATION", 41}});
    analytics.LogEvent("GAME_KILLED", 0);
    // The second argument is the event's class. Class 1 is skipped by the first provider, which
    // ends with two lines, and taken by the other, which ends with three.
    analytics.LogEvent("DEBUG_ONLY", 1);

    const auto product = Lines(dir_ / AmplitudeSupportSystem::FileName);
    ASSERT_EQ(product.size(), 2u);
    EXPECT_EQ(product[0]["event"], "LEVEL_COMPLETED");
    // JSON objects keep their keys sorted here, so the duration comes before the number although
    // it was passed later. The empty text counts as no value and is left out.
    EXPECT_EQ(product[0]["properties"].dump(), R"({"LEVEL_DURATION":41,"LEVEL_NUMBER":3})");
    EXPECT_EQ(product[1]["event"], "GAME_KILLED");
    // Without parameters the key is absent altogether, not written as an empty object.
    EXPECT_FALSE(product[1].contains("properties"));

    // The game-analytics provider takes every class.
    const auto game = Lines(dir_ / GameAnalyticsSupportSystem::FileName);
    ASSERT_EQ(game.size(), 3u);
    EXPECT_EQ(game[2]["event"], "DEBUG_ONLY");
    EXPECT_EQ(game[2]["class"], 1);
}

TEST_F(AnalyticsTest, WithoutConsentTheFanOutHasNoProvidersAndNothingIsWritten) {
    auto registry = Registry(false);
    Analytics withheld(std::vector<std::string>{}, *registry, false);
    // The capture starts after the fan-out with an empty list was built, so the message found
    // below comes from the one given no list.
    engine::testing::LogCapture log;
    Analytics none(std::nullopt, *registry, false);
    EXPECT_TRUE(log.Contains("[Analytics] No analytic system provided."));
    for (Analytics* analytics : {&withheld, &none}) {
        analytics->LogEvent("LEVEL_STARTED", 0, {{"LEVEL_NUMBER", 1}});
        analytics->LogEvent("ACTIVE", 0);
    }
    // Both providers are ready in the registry, so it is the fan-out that holds the events back;
    // initialising a provider does not create its file.
    EXPECT_FALSE(std::filesystem::exists(dir_ / AmplitudeSupportSystem::FileName));
    EXPECT_FALSE(std::filesystem::exists(dir_ / GameAnalyticsSupportSystem::FileName));
}

TEST_F(AnalyticsTest, AProviderNotReadyIsSkippedAndAnUnknownNameThrows) {
    auto registry = Registry(true);
    // The capture must exist before the fan-out is built, since the message is logged during
    // construction.
    engine::testing::LogCapture log;
    Analytics analytics(std::vector<std::string>{"AmplitudeSupportSystem",
                                                 "GameAnalyticsSupportSystem"},
                        *registry, false);
    EXPECT_TRUE(log.Contains("[Analytics] Unable to connect to system: GameAnalyticsSupportSystem"));
    EXPECT_EQ(analytics.TrackerCount(), 1u);
    analytics.LogEvent("ACTIVE", 0);
    EXPECT_EQ(Lines(dir_ / AmplitudeSupportSystem::FileName).size(), 1u);
    // A known provider that is not ready is logged and skipped, but a name the registry does not
    // have is an error.
    EXPECT_THROW(Analytics(std::vector<std::string>{"NoSuchProvider"}, *registry, false),
                 std::runtime_error);
}

TEST(AnalyticsParameterTest, ValuesAndTexts) {
    // Floats are written with two decimals and thousands separators, so 1234567.5 becomes
    // 1,234,567.50, and -0.004 rounds to zero and loses its sign. The empty text is the one row
    // without a value; false still has one.
    const struct {
        AnalyticsParameter parameter;
        const char* text;
        bool hasValue;
    } cases[] = {
        {{"A", ""}, "Null", false},
        {{"A", "SHOP"}, "SHOP", true},
        {{"A", 42}, "42", true},
        {{"A", 1234567.5f}, "1,234,567.50", true},
        {{"A", -0.004f}, "0.00", true},
        {{"A", -1000.0f}, "-1,000.00", true},
        {{"A", true}, "True", true},
        {{"A", false}, "False", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.parameter.ValueToString(), c.text);
        EXPECT_EQ(c.parameter.ToString(), std::string("A :: ") + c.text);
        // A parameter without a value is left out of the dictionary, so its size shows whether the
        // value counted.
        EXPECT_EQ(AnalyticsTools::ToObjectDict({c.parameter}).size(), c.hasValue ? 1u : 0u);
    }
    // A repeated name is refused; the second value does not overwrite the first.
    EXPECT_THROW((void)AnalyticsTools::ToObjectDict({{"A", 1}, {"A", 2}}), std::invalid_argument);
    const auto texts = AnalyticsTools::ToStringDict({{"B", 2}, {"A", ""}, {"C", true}});
    ASSERT_EQ(texts.size(), 2u);
    // The empty A drops out, which leaves B at index 0 and C at index 1.
    EXPECT_EQ(texts[1], (std::pair<std::string, std::string>{"C", "True"}));
}

TEST(OnlineServicesTest, AFailedStartIsLoggedOnceAndStaysPending) {
    int polls = 0;
    // The system is given a function that starts the sign-in for an environment and returns a poll
    // to be called on later frames.
    Providers::TovikCoreLoginSupportSystem login([&](const std::string& environment) {
        EXPECT_EQ(environment, "production");
        return [&]() -> std::optional<std::string> {
            // The first poll returns nothing, meaning still running; the second returns an error
            // text, which ends the attempt as failed.
            return ++polls < 2 ? std::nullopt : std::optional<std::string>("sign-in refused");
        };
    });
    int done = 0;
    engine::testing::LogCapture log;
    login.Init([&](Support::ISupportSystem&) { ++done; });
    for (int frame = 0; frame < 4; ++frame) {
        Support::SupportSystem::OnUpdateFrame.Raise(0.1f);
    }
    // Four frames are raised but polling stops at the second, once the failure is known.
    EXPECT_EQ(polls, 2);
    // The completion callback must not run after a failure, so whatever waits on this system goes
    // on waiting.
    EXPECT_EQ(done, 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

}  // namespace
}  // namespace korvel::Commons::Analytics
