// The race's UI in the running game, headless, from the first scene and with real pointer
// events: a race is started in the bookstore (the game itself does not start one), its button
// stands on the left bar and opens the race panel, which offers the race with its prizes, joins
// it, shows the participants in ranking order with the time left as the clock moves, and
// finally either the player's place with the prizes to collect (once) or the lost face.
#include <gtest/gtest.h>

#include <string>

#include "commons/fakeracesystem/Ui/FakeRacePanel.h"
#include "engine/core/Object.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Metagame/MetaFeature.h"
#include "game/UI/FakeRace/FakeRaceButton.h"
#include "game/UI/FakeRace/FakeRaceUIInitializer.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/UIButtonData.h"
#include "game/UI/UIElementNames.h"
#include "tests/commons/fakeracesystem/RaceFakes.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/UiClick.h"
#include "tests/game/support/UiQuery.h"

namespace {

namespace Race = korvel::Commons::FakeRaceSystem;
namespace Fakes = korvel::Commons::FakeRaceSystem::testing;
using Race::RaceState;
using Race::Ui::FakeRacePanel;
using korvel::Plovets::Init::GameSystems;
using korvel::Plovets::UI::FakeRace::FakeRaceButton;
using korvel::Plovets::UI::FakeRace::FakeRaceUIInitializer;
using game_test::InTheBookstore;
using game_test::Open;
using game_test::RunningUiRoot;
using game_test::TextOf;

// Takes a race from joining to its end through real clicks, while the tests alone move time and
// win levels. SetUp launches the game, gives the race system hand-driven fakes, builds the race UI
// over it and finds the button. OpenPanel has to run before ClickOnPanel, which searches under the
// panel pointer that OpenPanel stores. Wait shifts the clock and the countdowns together, and
// Frames lets the engine redraw before most texts are read. The two tests differ in how the race
// ends: by five levels won or by the hour running out.
constexpr const char* kPanel = "FakeRacePanel";

class FakeRaceGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The condition asks for the left menu as well as the bookstore, because the button looked
        // up at the end of SetUp stands on that bar.
        ASSERT_TRUE(run.LaunchInTheBookstore(40, [] {
            return InTheBookstore() && Open(korvel::Plovets::UI::UIElementNames::LeftSideMenuPanel);
        }));
        Frames(10);
        // The race as a live event would start it: the game's race settings, a clock and
        // countdowns moved by the test, and recording providers.
        race = GameSystems::Core()->FakeRaceSystem;
        // The race gets the same shared fakes the fixture keeps, so results->LevelWon() or a moved
        // clock in a test reaches it directly. The parameters are read from the run's own settings
        // folder, and the levels, duration and prizes expected below depend on them.
        race->Initialize(engine::JsonSettingsReader::ReadFile<Race::FakeRaceSystemParameters>(
                             run.settings.Path() / "FakeRaceSystemParameters.json"),
                         unlock, store, wallet, rewards, results, timers, clock);
        ASSERT_EQ(race->GetRaceState(), RaceState::NotStarted);
        // The callback counts the press and still triggers the game's own haptic system. It
        // captures the fixture, so the UI must not outlive it.
        ui = std::make_unique<FakeRaceUIInitializer>(race, GameSystems::Meta()->WidgetSystem, [this] {
            ++haptics;
            GameSystems::Infra()->HapticSystem->Trigger(
                static_cast<korvel::Plovets::Infrastructure::HapticFeedbackType>(
                    korvel::Plovets::UI::UIButtonData::ButtonFeedback));
        });
        ui->Initialize(RunningUiRoot());
        Frames(5);
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // the button without a null check.
        button = engine::Object::FindObjectOfType<FakeRaceButton>();
        ASSERT_NE(button, nullptr) << "the race asked for its button on the left bar";
    }
    void Click(engine::GameObject& part) { run.Click(part); }
    // The path is relative to the panel's own transform. A failed lookup returns from this helper
    // alone, and the test goes on to its next check.
    void ClickOnPanel(const std::string& path) {
        auto* part = panel->transform().Find(path);
        ASSERT_NE(part, nullptr) << path;
        Click(part->gameObject());
    }
    void OpenPanel() {
        Click(button->gameObject());
        ASSERT_TRUE(run.RunUntil([] { return Open(kPanel); }, 60));
        Frames(30);
        panel = engine::Object::FindObjectOfType<FakeRacePanel>();
        ASSERT_NE(panel, nullptr);
    }
    void Frames(int count) { run.Frames(count); }
    // The clock moves before the countdowns, so whatever Advance sets off already reads the later
    // time. No frame runs here; callers add Frames where a redraw is needed.
    void Wait(int seconds) {
        clock->now = clock->now.AddSeconds(seconds);
        timers->Advance(seconds);
    }
    // Two frames run first so that the picture shows the latest changes. A picture that can't be
    // saved fails the test without stopping it.
    void Screenshot(const std::string& name) {
        Frames(2);
        EXPECT_TRUE(run.Screenshot("race-" + name));
    }
    // The texts keep the order of the chips, so comparing the lists checks order and number as
    // well as the amounts.
    static std::vector<std::string> ChipTexts(const Race::Ui::FakeRaceUIUtility::Chips& chips) {
        std::vector<std::string> texts;
        for (const auto& chip : chips)
            texts.push_back(TextOf(chip.Get()->amountText));
        return texts;
    }

    // Members are destroyed in reverse order, so the running game outlives the UI and the race
    // declared below it.
    game_test::GameRun run;
    std::shared_ptr<Fakes::ManualClock> clock = std::make_shared<Fakes::ManualClock>();
    std::shared_ptr<Fakes::ManualTimers> timers = std::make_shared<Fakes::ManualTimers>();
    std::shared_ptr<Fakes::Unlock> unlock = std::make_shared<Fakes::Unlock>();
    std::shared_ptr<Fakes::Store> store = std::make_shared<Fakes::Store>();
    std::shared_ptr<Fakes::Wallet> wallet = std::make_shared<Fakes::Wallet>();
    std::shared_ptr<Fakes::Rewards> rewards = std::make_shared<Fakes::Rewards>();
    std::shared_ptr<Fakes::Results> results = std::make_shared<Fakes::Results>();
    std::shared_ptr<Race::FakeRaceSystem> race;
    std::unique_ptr<FakeRaceUIInitializer> ui;
    // Both pointers are found in the engine and not owned: SetUp fills the button, and each
    // OpenPanel call fills the panel again.
    FakeRaceButton* button = nullptr;
    FakeRacePanel* panel = nullptr;
    int haptics = 0;
};

TEST_F(FakeRaceGameTest, ThePlayerJoinsRacesAheadAndCollectsTheFirstPlaceOnce) {
    EXPECT_TRUE(button->gameObject().activeInHierarchy());
    EXPECT_EQ(TextOf(button->timeText), "Join!");
    OpenPanel();
    EXPECT_EQ(haptics, 1) << "the button's press";
    // This reference is read again after the panel has been closed and reopened, so the test
    // relies on the same panel object living on between openings.
    auto& notStarted = panel->raceNotStartedPanel;
    ASSERT_TRUE(notStarted.IsShown());
    EXPECT_FALSE(panel->raceOnGoingPanel.IsShown());
    EXPECT_EQ(TextOf(notStarted.notStartedMessageText), "Be the first one to beat 5 levels!");
    EXPECT_EQ(TextOf(notStarted.raceDurationText), "60:00");
    // 300 + 200 + 100 coins, 2 + 1 hammers, 1800 s of unlimited lives.
    EXPECT_EQ(ChipTexts(notStarted.RewardContainers()),
              (std::vector<std::string>{"600", "x3", "30m"}));
    Screenshot("not-started");

    ClickOnPanel("Card/NotStarted/JoinButton");
    ASSERT_TRUE(run.RunUntil([] { return !Open(kPanel); }, 120)) << "joining closes the panel";
    EXPECT_EQ(race->GetRaceState(), RaceState::OnGoing);
    EXPECT_EQ(haptics, 2);

    // 125 s gone from 3600 s leave 3475 s, written as 57m 55s on the button and 57:55 on the
    // panel; the fill is the share left, about 0.965. The two wins put the player at 2 of 5
    // levels.
    Wait(125);
    results->LevelWon();
    results->LevelWon();
    Frames(2);
    EXPECT_EQ(TextOf(button->timeText), "57m 55s");
    EXPECT_NEAR(button->percentFillImage.Get()->fillAmount(), 3475.0f / 3600.0f, 0.001f);
    Screenshot("button");
    OpenPanel();
    auto& onGoing = panel->raceOnGoingPanel;
    ASSERT_TRUE(onGoing.IsShown());
    EXPECT_FALSE(notStarted.IsShown());
    EXPECT_TRUE(notStarted.RewardContainers().empty()) << "a hidden face hands back its chips";
    EXPECT_EQ(TextOf(onGoing.remainingRaceTimeText), "57:55");
    const auto rankings = race->GetRankings();
    // Two participants at least give the order check a pair to compare, and the next line makes
    // sure that each participant has a row.
    ASSERT_GE(rankings.size(), 2u);
    ASSERT_LE(rankings.size(), onGoing.placementIndicators.size());
    int playerRows = 0;
    for (std::size_t i = 0; i < onGoing.placementIndicators.size(); ++i) {
        const auto& row = onGoing.placementIndicators[i];
        if (i >= rankings.size()) {
            EXPECT_FALSE(row.root.Get()->activeSelf()) << "a spare row is hidden";
            continue;
        }
        const auto& who = rankings[i];
        // Rankings count from zero, so row 0 is first place; the won face adds one before writing
        // the ordinal.
        EXPECT_EQ(who.ranking, static_cast<int>(i));
        if (i > 0) {
            EXPECT_GE(rankings[i - 1].progress, who.progress) << "rows in ranking order";
        }
        EXPECT_EQ(TextOf(row.nameText), who.uiName);
        EXPECT_EQ(TextOf(row.progressText), std::to_string(who.progress) + "/5");
        // The player is recognised by name, while the row shows uiName. The sum checked after the
        // loop proves that exactly one row is the player's.
        const bool player = who.name == "Player";
        playerRows += player ? 1 : 0;
        EXPECT_EQ(row.playerIndicator.Get()->activeSelf(), player);
        EXPECT_EQ(row.image.Get()->sprite(), onGoing.icons[static_cast<std::size_t>(who.uiIconIndex)]);
        int marks = 0;
        for (const auto& mark : row.progressImages)
            marks += mark.Get()->activeSelf() ? 1 : 0;
        EXPECT_EQ(marks, who.progress);
        // The first three places carry their prizes.
        const std::size_t prizes[] = {3, 2, 1};
        // The test on i comes first, so prizes is not read past its third entry; from row 3 on, no
        // chips are expected.
        EXPECT_EQ(row.RewardContainers().size(), i < 3 ? prizes[i] : 0u) << "row " << i;
    }
    EXPECT_EQ(playerRows, 1);
    // First place alone gives 300 coins, 2 hammers and 1800 s of lives, against the 600, x3 and
    // 30m summed over the places on the joining face.
    EXPECT_EQ(ChipTexts(onGoing.placementIndicators[0].RewardContainers()),
              (std::vector<std::string>{"300", "x2", "30m"}));

    // The clock moves while the panel is up: the time ticks, and a level won redraws the rows.
    Wait(60);
    // No frame runs between the wait and this check, so the text has to change while the
    // countdowns advance. 57:55 less 60 s is 56:55.
    EXPECT_EQ(TextOf(onGoing.remainingRaceTimeText), "56:55");
    results->LevelWon();
    Frames(2);
    Screenshot("ongoing");
    ClickOnPanel("Card/CloseButton");
    ASSERT_TRUE(run.RunUntil([] { return !Open(kPanel); }, 120));

    // With the three wins before, these two make five and finish the race long before its time is
    // up.
    results->LevelWon();
    results->LevelWon();
    ASSERT_EQ(race->GetRaceState(), RaceState::Finished);
    Frames(2);
    EXPECT_EQ(TextOf(button->timeText), "Finished!");
    EXPECT_EQ(button->percentFillImage.Get()->fillAmount(), 1.0f);
    OpenPanel();
    auto& won = panel->raceWonPanel;
    ASSERT_TRUE(won.IsShown());
    const auto finished = race->GetUIData().finishedData;
    // The value is tested before isSuccess is read, and a failure stops the test before finished
    // is dereferenced below.
    ASSERT_TRUE(finished.has_value() && finished->isSuccess);
    EXPECT_EQ(TextOf(won.successMessageText),
              "You placed " + Race::Ui::FakeRaceUIUtility::GetOrdinalSuffix(finished->playerRank + 1) + "!");
    EXPECT_FALSE(won.RewardContainers().empty());
    Screenshot("won");

    ClickOnPanel("Card/Won/CollectButton");
    ASSERT_TRUE(run.RunUntil([] { return !Open(kPanel); }, 120));
    // A place can show up to three chips, yet one entry is expected: an entry stands for a payout,
    // not for a single reward.
    ASSERT_EQ(rewards->received.size(), 1u) << "the prize is paid once";
    EXPECT_NE(race->GetRaceState(), RaceState::Finished);
    // A second look shows the next race to join; nothing is paid again.
    OpenPanel();
    EXPECT_FALSE(won.IsShown());
    EXPECT_TRUE(notStarted.IsShown());
    EXPECT_EQ(rewards->received.size(), 1u);
}

TEST_F(FakeRaceGameTest, ARaceWhoseTimeRunsOutShowsTheLostFace) {
    OpenPanel();
    ClickOnPanel("Card/NotStarted/JoinButton");
    ASSERT_TRUE(run.RunUntil([] { return !Open(kPanel); }, 120));
    OpenPanel();
    ASSERT_TRUE(panel->raceOnGoingPanel.IsShown());
    // A second press while it is up opens nothing more: the time has one listener.
    ui->Controller()->OnRaceButtonPressed();
    Frames(2);
    EXPECT_EQ(panel->PanelProperty()->OnRaceRemainingTimeUpdated.ListenerCount(), 1);
    // This is the whole length of the race, and no level has been won, so time alone ends it.
    Wait(3600);
    Frames(2);
    ASSERT_EQ(race->GetRaceState(), RaceState::Finished);
    EXPECT_TRUE(panel->raceLostPanel.IsShown()) << "the open panel turns to the lost face";
    EXPECT_FALSE(panel->raceOnGoingPanel.IsShown());
    Screenshot("lost");
    ClickOnPanel("Card/Lost/OkButton");
    ASSERT_TRUE(run.RunUntil([] { return !Open(kPanel); }, 120));
    // A lost race pays nothing, yet pressing OK moves it on from Finished just as collecting a
    // prize does.
    EXPECT_TRUE(rewards->received.empty());
    EXPECT_NE(race->GetRaceState(), RaceState::Finished);
}

}  // namespace
