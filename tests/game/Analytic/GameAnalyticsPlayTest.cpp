// The game's analytics events from real play, as the providers write them
// to the data folder: a level won phase by phase through pointer drags, with
// a booster bought on the way, under the player's stored consent, and
// nothing at all without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commons/Persistence/Persistence.h"
#include "commons/analytics/Providers/AmplitudeSupportSystem.h"
#include "commons/analytics/Providers/GameAnalyticsSupportSystem.h"
#include "commons/gdpr/ConsentStore.h"
#include "commons/gdpr/GdprConsentSupportSystem.h"
#include "commons/monetization/Attribution/DesktopAttributionSdk.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/Infrastructure/Analytic/PVAnalyticsPersistence.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/LevelHand.h"

namespace {

using korvel::Commons::Persistence;
using korvel::Commons::Analytics::Providers::AmplitudeSupportSystem;
using korvel::Commons::Analytics::Providers::GameAnalyticsSupportSystem;
using korvel::Commons::Monetization::Attribution::DesktopAttributionSdk;
using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState;

// Plays the whole game headless in a temporary folder and then reads the files the analytics
// providers left there. A test stores a consent answer, launches a level, plays or opens panels,
// and quits before it reads anything. The fixture owns the running game and a hand that drags the
// pieces, and waits by stepping frames until a condition holds. The consent file must be written
// before the launch, since the game takes the player's answer from it.
constexpr int kTwoPhaseLevel = 14;

class GameAnalyticsPlayTest : public ::testing::Test {
protected:
    // Also runs after tests that quit themselves, so quitting twice has to work.
    ~GameAnalyticsPlayTest() override { Quit(); }

    // The answer a player gave on an earlier launch.
    void StoreConsent(bool analytics) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the launch. Only the analytics switch varies, 2 for yes and 1 for no; the other answers
        // stay the same, so a difference between tests comes from that switch.
        std::ofstream(folder.Path() / korvel::Commons::Gdpr::ConsentStore::FileName)
            << nlohmann::json{{"switches",
                               {{"GdprAds", 2}, {"GdprAnalytics", analytics ? 2 : 1}, {"GdprAge", 2}}},
                              {"preferences", {{"GdprHasShown", 1}}}}
                   .dump();
    }

    void Launch(int levelIndex) {
        // The consent is held statically, outside the run, so an answer from an earlier launch in
        // this process would otherwise carry over.
        korvel::Commons::Gdpr::GdprConsentSupportSystem::ResetConsent();
        run.Launch(levelIndex);
        // The hand needs the engine that the launch has just created, so it cannot be made
        // earlier.
        hand = std::make_unique<game_test::LevelHand>(*engine, platform);
        // The level manager does not exist in the first frames, hence the null check before its
        // state is read.
        RunUntil([] {
            auto* manager = game_test::RunningLevelManager();
            return manager != nullptr && manager->State() == LevelState::Started;
        });
        // A player reaches the board only once the launch screen has gone.
        RunUntil([] { return game_test::LaunchScreenClosed(); });
    }

    void Quit() {
        // The hand refers to the engine, so it goes before the engine does.
        hand.reset();
        run.Quit();
    }

    // Checks the condition before each step, so no frame runs if it already holds. The assertion
    // returns from this helper alone: after a timeout the test is marked as failed, but the caller
    // carries on.
    template <class Condition>
    void RunUntil(Condition done, int maxFrames = 1200) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame)
            engine->Step();
        ASSERT_TRUE(done()) << "not reached within " << maxFrames << " frames";
    }

    void WinLevel() {
        // Starts at 1 because the first phase began during the launch, before the subscription
        // below could hear it.
        int phasesStarted = 1;
        // The scoped subscription ends with this method; it writes to a local variable and must
        // not outlive it.
        auto counting = korvel::Plovets::CoreGameplay::GameplayEvents::OnStageStarted.SubscribeScoped(
            [&](korvel::Plovets::CoreGameplay::LevelType, int phase, int) { phasesStarted = phase; });
        for (int phase = 1; phase <= 2; ++phase) {
            // The pieces are asked for anew in each phase, as the second phase has its own.
            for (const auto& piece : hand->Pieces())
                hand->DragToItsPlace(*piece);
            if (phase == 1) {
                // Waiting for the second phase puts the purchase after its start report, which is
                // the order the expected events list demands.
                RunUntil([&] { return phasesStarted == 2; });
                // A booster bought with the player's tokens or coins.
                auto& boosters = *korvel::Plovets::Init::GameSystems::Core()->BoosterSystem;
                const auto* booster = boosters.Find(
                    korvel::Plovets::CoreGameplay::Systems::Boosters::BoosterType::ExtraTime);
                ASSERT_NE(booster, nullptr);
                ASSERT_TRUE(boosters.TryToPurchaseBooster(*booster, true));
            }
        }
        // Any state but Started ends the wait, so this alone does not prove a win; the
        // LEVEL_COMPLETED event checked by the test does.
        RunUntil([this] { return hand->Manager().State() != LevelState::Started; });
    }

    std::vector<nlohmann::json> Lines(const char* file) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder.Path() / file);
        // One JSON object a line. A missing file gives an empty list, while a malformed line
        // throws and fails the test.
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    // Declared first because the three references below point into it. The hand comes last, so it
    // is also destroyed before the run.
    game_test::GameRun run;
    game_test::TempFolder& folder = run.folder;
    engine::HeadlessPlatform& platform = run.platform;
    std::unique_ptr<engine::Engine>& engine = run.engine;
    std::unique_ptr<game_test::LevelHand> hand;
};

TEST_F(GameAnalyticsPlayTest, ALevelWonUnderConsentSendsTheCatalogueEventsWithTheirParameters) {
    StoreConsent(true);
    Launch(kTwoPhaseLevel);
    WinLevel();
    // The files are read only after the game has shut down, when nothing more will be written to
    // them.
    Quit();

    const auto events = Lines(AmplitudeSupportSystem::FileName);
    // Each expected event, in order, with the parameters it must carry.
    const struct {
        const char* event;
        // Null means that only the event's presence and place are checked.
        nlohmann::json parameters;
    } expected[] = {
        {"INSTALLED_STORE", {{"STORE_NAME", "UNKNOWN"}}},
        {"TESTGROUP_ALLOCATED", {{"GROUP_NAME", "#NOT_UPDATED#"}}},
        {"LEVEL_SCENE_LOADED", nullptr},
        {"LEVEL_STARTED", {{"LEVEL_NUMBER", 15}, {"NOTIFICATION_STATE", "NULL"}}},
        {"PHASE_STARTED", {{"LEVEL_NUMBER", 15}, {"STAGE_NUMBER", 1}}},
        {"PHASE_COMPLETED", {{"LEVEL_NUMBER", 15}, {"STAGE_NUMBER", 1}}},
        {"PHASE_STARTED", {{"LEVEL_NUMBER", 15}, {"STAGE_NUMBER", 2}}},
        {"BOOSTER_USED",
         {{"LEVEL_NUMBER", 15}, {"BOOSTER_TYPE", "EXTRA_TIME"}}},
        {"PHASE_COMPLETED", {{"LEVEL_NUMBER", 15}, {"STAGE_NUMBER", 2}}},
        {"LEVEL_COMPLETED", {{"LEVEL_NUMBER", 15}}},
    };
    // Walks forward through the recorded events and never back, which enforces the order while
    // letting other events lie in between. Stepping past each match makes the two PHASE_STARTED
    // entries need two separate records.
    std::size_t at = 0;
    for (const auto& e : expected) {
        SCOPED_TRACE(e.event);
        while (at < events.size() && events[at]["event"] != e.event)
            ++at;
        ASSERT_LT(at, events.size()) << "missing or out of order";
        // Iterating over null parameters yields nothing. The level number is 15 because the index
        // 14 counts from zero.
        for (const auto& [key, value] : e.parameters.items())
            EXPECT_EQ(events[at]["properties"][key], value) << key;
        EXPECT_EQ(events[at]["class"], 0);
        ++at;
    }
    // Every phase report carries its duration, inputs and the recording text.
    for (const auto& event : events) {
        if (event["event"] == "PHASE_COMPLETED") {
            EXPECT_TRUE(event["properties"]["STAGE_DURATION"].is_number_integer());
            EXPECT_GE(event["properties"]["INPUTS"].get<int>(), 2);
            EXPECT_NE(event["properties"]["GAMEPLAY_RECORD"], "NO_RECORD");
        }
    }
    // The game-analytics provider got the same events.
    EXPECT_EQ(Lines(GameAnalyticsSupportSystem::FileName).size(), events.size());
    // The attribution service got the session test of its ad plug-in, the group and the won
    // level, by their tokens.
    const auto attribution = Lines(DesktopAttributionSdk::FileName);
    // The exact count also shows that the phase and booster events do not go to this service.
    ASSERT_EQ(attribution.size(), 3u);
    EXPECT_EQ(attribution[0]["event"], "Session_Recurrent_Test");
    EXPECT_EQ(attribution[1]["event"], "TESTGROUP_ALLOCATED");
    EXPECT_EQ(attribution[1]["callbackParameters"]["group_name"], "#NOT_UPDATED#");
    EXPECT_EQ(attribution[2]["event"], "LEVEL_COMPLETED");
    EXPECT_EQ(attribution[2]["token"], "desk33");
    // This service gets its parameters as text, where the providers above get the level as a
    // number.
    EXPECT_EQ(attribution[2]["callbackParameters"]["level_number"], "15");

    // The tracker's saved state: the store and the group were reported once.
    Persistence reopened(folder.Path());
    // A separate store opened on the same folder after quitting, so the values come from disk and
    // not from the game's memory.
    auto saved = reopened.GetData<korvel::Plovets::Infrastructure::Analytic::PVAnalyticsPersistence>(
        21, nullptr);
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->installerNameSent);
    EXPECT_TRUE(saved->testGroupAllocationEventSent);
    EXPECT_EQ(saved->abGroupName, "#NOT_UPDATED#");

    // The next launch reports neither again.
    Launch(kTwoPhaseLevel + 1);
    Quit();
    int installs = 0;
    for (const auto& event : Lines(AmplitudeSupportSystem::FileName))
        installs += event["event"] == "INSTALLED_STORE" || event["event"] == "TESTGROUP_ALLOCATED";
    // With the first launch's lines still in the file, one of each event makes 2; a repeated
    // report of either would make 3.
    EXPECT_EQ(installs, 2);
}

// The game's own tracker hears the screen framework of the running game: a panel the report
// names reaches the providers as it opens, another panel does not.
TEST_F(GameAnalyticsPlayTest, APanelOpenedInTheRunningGameReachesTheProviders) {
    StoreConsent(true);
    Launch(kTwoPhaseLevel);
    auto* ui = engine::Object::FindObjectOfType<korvel::Plovets::UI::PlovetsUiInitializer>(true);
    ASSERT_NE(ui, nullptr);
    // Belongs to the running game, so it is used only before the quit below.
    auto& root = *ui->Sorbel();
    for (const char* id : {"SettingsPanel", "ShopPanel"}) {
        ASSERT_TRUE(root.Open(id).IsSuccess()) << id;
        // A frame after each opening and closing lets the change run its course before the next
        // request.
        engine->Step();
        ASSERT_TRUE(root.Close(id).IsSuccess()) << id;
        engine->Step();
    }
    Quit();

    for (const char* file : {AmplitudeSupportSystem::FileName, GameAnalyticsSupportSystem::FileName}) {
        SCOPED_TRACE(file);
        std::vector<nlohmann::json> panels;
        for (const auto& event : Lines(file)) {
            if (event["event"] == "PANEL_OPENED")
                panels.push_back(event["properties"]);
        }
        // Both panels were opened, so a single record means that the settings panel was left out.
        // The check also guards the index below.
        ASSERT_EQ(panels.size(), 1u);
        EXPECT_EQ(panels[0]["PANEL_NAME"], "ShopPanel");
    }
}

TEST_F(GameAnalyticsPlayTest, WithoutAnalyticsConsentNoEventReachesAnyProvider) {
    StoreConsent(false);
    Launch(kTwoPhaseLevel);
    // The same play that yields the full list of events under consent, so their absence cannot
    // come from a lack of play.
    WinLevel();
    Quit();
    // Asks for the file itself, because reading its lines would give an empty list for a missing
    // and an empty file alike.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / AmplitudeSupportSystem::FileName));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / GameAnalyticsSupportSystem::FileName));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / DesktopAttributionSdk::FileName));
    // Confirms that the game really held the refusal, which ties the missing files to the consent.
    EXPECT_FALSE(korvel::Commons::Gdpr::GdprConsentSupportSystem::GdprConsent()
                     .IsConsentGivenForAnalytics);
}

}  // namespace
