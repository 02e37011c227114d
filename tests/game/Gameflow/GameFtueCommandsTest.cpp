// The game's tutorial commands in running flows: animations, indicators and
// player actions through the game's control, flags that must be raised after
// the line starts, game-flow states, interrupt points that park or divert the
// game's own flow, and an ended flow leaving nothing armed or parked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Gameflow/FtueFlow/Commands/GameFtueCommands.h"
#include "game/Gameflow/FtueFlow/Commands/PlayAnimation.h"
#include "game/Gameflow/FtueFlow/FtueFlags.h"
#include "game/Gameflow/FtueFlow/FtueInterrupts.h"
#include "game/Gameflow/FtueFlow/RecordingPlovetsFtueControl.h"
#include "tests/commons/ftue/TutorialRig.h"

namespace {

using namespace ftue_test;
using korvel::Plovets::Gameflow::GameFlowState;
using korvel::Plovets::Gameflow::FtueFlow::FtueFlags;
using korvel::Plovets::Gameflow::FtueFlow::FtueInterrupts;
using korvel::Plovets::Gameflow::FtueFlow::RecordingPlovetsFtueControl;
namespace Domain = korvel::Plovets::Gameflow::FtueFlow::Domain;
namespace GameCommands = korvel::Plovets::Gameflow::FtueFlow::Commands;
using Calls = std::vector<std::string>;

// Each flow test writes a short script, loads it through the rig as a flow waiting for the flag
// "go", then raises that flag and runs a frame. The commands act on a recording control, on the
// flow-state event or on the shared flag and interrupt objects, and the tests look at the recorded
// calls and at whether the flow is still active. Run loads and starts in one go, while Build stops
// after loading so that a test can inspect problems or subscribe first. Interrupts outlive a
// single test, so they are released before and after each one.
class GameFtueCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The interrupts are one shared instance, so anything armed or parked by an earlier test
        // would otherwise change how this one runs.
        FtueInterrupts::Instance().ReleaseAll();
        rig.gameCommands = GameCommands::GameFtueCommands::Set({&flowState, {}});
        // The rig calls this factory when it wants a control, and game is null until then. Keeping
        // the pointer here lets a test perform player actions on the same control the flow is
        // using.
        rig.makeControl = [this] {
            game = std::make_shared<RecordingPlovetsFtueControl>();
            return game;
        };
    }
    void TearDown() override { FtueInterrupts::Instance().ReleaseAll(); }
    void Run(const std::vector<std::string>& lines) {
        rig.Start({{"FLOW", "flag go", lines}});
        // A failed assertion in a helper leaves just the helper. The flag is then not raised here,
        // but the calling test still carries on with its next line.
        ASSERT_EQ(rig.ftue->LoadProblems(), std::vector<std::string>{});
        // The flag goes up after loading, and the one frame that follows lets the flow see it and
        // run up to its first waiting line.
        rig.world->flags["go"] = true;
        rig.Frame();
    }
    // Loads the script without raising "go", so the flow has not begun when this returns.
    void Build(const std::vector<std::string>& lines) {
        rig.Start({{"FLOW", "flag go", lines}});
    }

    game_test::TempFolder folder;
    // Declared after the folder because it is built from the folder's path.
    TutorialRig rig{folder.Path()};
    engine::Event<GameFlowState> flowState;
    std::shared_ptr<RecordingPlovetsFtueControl> game;
};

TEST_F(GameFtueCommandsTest, TheGamesCommandsActThroughTheGamesControl) {
    // Everything before WaitForInputAction runs within the single frame of Run, and the wait then
    // holds the flow open so that the calls can be checked while it is active.
    Run({"ActivateCinematicOverlay", "CameraFocusAtTarget Shelf", "ReleaseCamera",
         "PlayAnimation BlockDrag", "StopAnimation BlockDrag",
         "DisplayIndicator BlockPlacer_Booster_FtueIndicator",
         "HideIndicator Letter_Indicator_Booster_FtueIndicator", "ForceCoinGenerationReward",
         "DeactivateCinematicOverlay", "AskForNotificationPermission",
         "WaitForInputAction BlockDragged", "EndFlow"});
    // The control keeps two lists, and order is checked within each but not between them.
    // ActivateFtueState comes first although no line asks for it, deactivating the overlay is
    // recorded as HideCinematicOverlay, and the notification request appears in neither list.
    EXPECT_EQ(game->Calls(), (Calls{"ActivateFtueState", "ActivateCinematicOverlay",
                                    "FocusCameraAt Shelf", "ReleaseCamera",
                                    "ForceCoinGenerationReward", "HideCinematicOverlay"}));
    EXPECT_EQ(game->GameCalls(),
              (Calls{"PlayFtueUiAnimation BlockDrag", "HideFtueUiAnimation BlockDrag",
                     "DisplayFtueIndicator BlockPlacer_Booster_FtueIndicator",
                     "HideFtueIndicator Letter_Indicator_Booster_FtueIndicator",
                     "AwaitUserAction BlockDragged"}));
    ASSERT_TRUE(rig.ftue->HasActiveFtue());
    // The action completes the wait and the flow runs on through EndFlow inside this call, without
    // another frame.
    game->PerformUserAction(Domain::FtueUserActionTypes::BlockDragged);
    EXPECT_FALSE(rig.ftue->HasActiveFtue());
}

TEST_F(GameFtueCommandsTest, AValueOutsideTheOptionsIsRefusedWithItsReason) {
    // Values must match an option exactly. A difference in case ("blockdrag"), a number ("2") and
    // a fragment of a real name ("Meta", "Booster_FtueIndicator") are all refused. The reasons
    // start with a command's display name, which can differ from the script word: StopAnimation
    // reports as "Hide Animation".
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"PlayAnimation blockdrag", "Play Animation > Unsupported animation type: blockdrag"},
        {"StopAnimation Wave", "Hide Animation > Unsupported animation type: Wave"},
        {"SetInterrupt Bonus", "SetInterrupt > Unsupported interrupt type: Bonus"},
        {"ContinueInterrupt 2", "ContinueInterrupt > Unsupported interrupt type: 2"},
        {"WaitForFlag Done", "WaitForFlag > Unsupported flag type: Done"},
        {"WaitForGameState Meta", "WaitForGameState > Unsupported flow state type: Meta"},
        {"WaitForInputAction Tap", "WaitForInputAction > Unsupported action type: Tap"},
        {"DisplayIndicator Booster_FtueIndicator",
         "Display Indicator > Unsupported indicator type: Booster_FtueIndicator"},
        {"HideIndicator x", "Hide Indicator > Unsupported indicator type: x"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.line);
        // Reloads the rig with a new script for each case. The refusal belongs to loading, so the
        // flow does not have to be started.
        Build({entry.line, "EndFlow"});
        // Stops the test unless there is exactly one problem, since the next line reads element 0.
        ASSERT_EQ(rig.ftue->LoadProblems().size(), 1U);
        EXPECT_NE(rig.ftue->LoadProblems()[0].find(entry.reason), std::string::npos)
            << rig.ftue->LoadProblems()[0];
    }
    GameCommands::PlayAnimation play;
    std::string reason;
    EXPECT_TRUE(play.Build({"BlockDrag"}, reason));
    // Fixes the number of animations at 18, so the last sits at index 17. Adding or reordering
    // animations means changing these two checks.
    EXPECT_EQ(play.ParameterOptions()[0].size(), 18U);
    EXPECT_EQ(play.ParameterOptions()[0][17], "ShowFreezeTime");
}

TEST_F(GameFtueCommandsTest, AFlagCountsOnlyWhenRaisedAfterTheLineStartedAndIsConsumed) {
    // Raised before the flow exists. The wait must ignore it, even with the extra frame run below.
    FtueFlags::Instance().SetFlag(Domain::FlagTypes::SectionCompleted);
    Run({"WaitForFlag SectionCompleted", "EndFlow"});
    rig.Frame();
    EXPECT_TRUE(rig.ftue->HasActiveFtue());
    // A different flag must not end the wait either.
    FtueFlags::Instance().SetFlag(Domain::FlagTypes::IdleCoinGeneratorPanel);
    EXPECT_TRUE(rig.ftue->HasActiveFtue());
    // Raising the awaited flag ends the wait during this very call, with no frame in between, and
    // the flag reads as lowered again afterwards.
    FtueFlags::Instance().SetFlag(Domain::FlagTypes::SectionCompleted);
    EXPECT_FALSE(rig.ftue->HasActiveFtue());
    EXPECT_FALSE(FtueFlags::Instance().ReadFlag(Domain::FlagTypes::SectionCompleted));
    EXPECT_TRUE(FtueFlags::Instance().ReadFlag(Domain::FlagTypes::IdleCoinGeneratorPanel));
    // Nobody waited for this flag, so nothing consumed it. It is lowered by hand because the flags
    // are shared between tests and SetUp resets just the interrupts.
    FtueFlags::Instance().ClearFlag(Domain::FlagTypes::IdleCoinGeneratorPanel);
}

TEST_F(GameFtueCommandsTest, AGameStateWaitFinishesAtTheNextAnnouncementOnly) {
    // The long clock line keeps the flow alive after the state wait. The number of recorded runs
    // then shows how far it got: 1 while waiting for the state, 2 once on the clock line.
    Run({"WaitForGameState MetaLoaded", "WaitForSeconds 100", "EndFlow"});
    // An announcement of some other state leaves the flow where it is.
    flowState.Raise(GameFlowState::LoadingMeta);
    EXPECT_EQ(rig.analytics->Runs().size(), 1U);
    flowState.Raise(GameFlowState::MetaLoaded);
    ASSERT_EQ(rig.analytics->Runs().size(), 2U);
    // A later announcement moves nothing: the flow waits on its clock line.
    flowState.Raise(GameFlowState::MetaLoaded);
    EXPECT_EQ(rig.analytics->Runs().size(), 2U);
}

TEST_F(GameFtueCommandsTest, AnArmedBreakablePointParksTheGameUntilTheScriptContinuesIt) {
    auto& interrupts = FtueInterrupts::Instance();
    int unlocked = 0;
    // Not armed: the section unlock goes on at once.
    interrupts.SetBreakableInterrupt(Domain::FtueInterruptTypes::NewSectionUnlockInterrupt,
                                     [&] { ++unlocked; });
    EXPECT_EQ(unlocked, 1);

    Run({"SetInterrupt NewSectionUnlockInterrupt", "WaitForInputAction BlockDragged",
         "ContinueInterrupt NewSectionUnlockInterrupt", "EndFlow"});
    // The script has armed this point, so the callback is parked instead of called and the count
    // stays at 1.
    interrupts.SetBreakableInterrupt(Domain::FtueInterruptTypes::NewSectionUnlockInterrupt,
                                     [&] { ++unlocked; });
    EXPECT_EQ(unlocked, 1);
    // Parking uses up the arming, so one SetInterrupt stops the game once.
    EXPECT_FALSE(interrupts.IsArmed(Domain::FtueInterruptTypes::NewSectionUnlockInterrupt));
    // Ends the input wait, after which ContinueInterrupt runs the parked callback and EndFlow
    // closes the flow, all within this call. The count goes from 1 to 2.
    game->PerformUserAction(Domain::FtueUserActionTypes::BlockDragged);
    EXPECT_EQ(unlocked, 2);
    EXPECT_FALSE(rig.ftue->HasActiveFtue());
}

TEST_F(GameFtueCommandsTest, AnArmedABPointTakesTheAlternatePathOnce) {
    auto& interrupts = FtueInterrupts::Instance();
    std::vector<std::string> paths;
    // Arming twice does not add up: the first pass takes the alternate path and disarms the point,
    // so the second pass is back to normal.
    interrupts.SetFlag(Domain::FtueInterruptTypes::BonusCoinFlow);
    interrupts.SetFlag(Domain::FtueInterruptTypes::BonusCoinFlow);
    for (int i = 0; i < 2; ++i) {
        interrupts.SetABInterrupt(
            Domain::FtueInterruptTypes::BonusCoinFlow, [&] { paths.push_back("normal"); },
            [&] { paths.push_back("alternate"); });
    }
    EXPECT_EQ(paths, (Calls{"alternate", "normal"}));
}

TEST_F(GameFtueCommandsTest, ContinuingWhatIsNotParkedFailsTheFlowNamingTheType) {
    // Nothing has been parked under this type, so the line fails as soon as it runs. Build is used
    // so that the failure listener is in place before that frame.
    Build({"ContinueInterrupt BonusCoinExecute", "EndFlow"});
    std::string failure;
    auto heard = rig.ftue->OnFtueFailed.SubscribeScoped(
        [&](const std::string&, const std::string& error) { failure = error; });
    rig.world->flags["go"] = true;
    rig.Frame();
    EXPECT_FALSE(rig.ftue->HasActiveFtue());
    EXPECT_NE(failure.find("[FtueInterrupts] Cannot continue unset BonusCoinExecute operation."),
              std::string::npos)
        << failure;
}

TEST_F(GameFtueCommandsTest, AnEndedFlowLeavesNoInterruptArmedAndNoGameFlowParked) {
    Build({"SetInterrupt BonusCoinFlow", "SetInterrupt RoamingEntityInterrupt",
           "WaitForInputAction BlockDragged", "EndFlow"});
    // Connected before the flow starts, and held to the end of the test, so that the flow's end
    // finds it listening.
    auto release = FtueInterrupts::ReleaseWhenFlowsEnd(*rig.ftue);
    rig.world->flags["go"] = true;
    rig.Frame();
    auto& interrupts = FtueInterrupts::Instance();
    int roamed = 0;
    // The flow armed this point a moment ago, so the callback is parked and has not run yet.
    interrupts.SetBreakableInterrupt(Domain::FtueInterruptTypes::RoamingEntityInterrupt,
                                     [&] { ++roamed; });
    EXPECT_EQ(roamed, 0);
    // The action lets the flow reach its end with no ContinueInterrupt in the script. What runs
    // the parked callback and disarms BonusCoinFlow is the release tied to the flow's end.
    game->PerformUserAction(Domain::FtueUserActionTypes::BlockDragged);
    ASSERT_FALSE(rig.ftue->HasActiveFtue());
    // The parked character goes on; a later success screen takes its normal path.
    EXPECT_EQ(roamed, 1);
    std::vector<std::string> paths;
    interrupts.SetABInterrupt(
        Domain::FtueInterruptTypes::BonusCoinFlow, [&] { paths.push_back("normal"); },
        [&] { paths.push_back("alternate"); });
    EXPECT_EQ(paths, Calls{"normal"});
}

TEST_F(GameFtueCommandsTest, ParkingTwiceUnderOneTypeIsAnErrorToTheCaller) {
    auto& interrupts = FtueInterrupts::Instance();
    interrupts.SetFlag(Domain::FtueInterruptTypes::RoamingEntityInterrupt);
    interrupts.SetBreakableInterrupt(Domain::FtueInterruptTypes::RoamingEntityInterrupt, {});
    // Parking consumed the first arming. Without arming again, the next call would go straight on
    // instead of trying to park a second callback under the same type.
    interrupts.SetFlag(Domain::FtueInterruptTypes::RoamingEntityInterrupt);
    EXPECT_THROW(
        interrupts.SetBreakableInterrupt(Domain::FtueInterruptTypes::RoamingEntityInterrupt, {}),
        std::logic_error);
}

}  // namespace
