// Tutorial scripts run against a recording tutorial view: every built-in
// command's effect on the UI and the narrative dialogs, waits on the game
// clock and on UI input, labels, jumps and counted loops, and what the
// progress reports say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/commons/ftue/TutorialRig.h"

namespace {

using namespace ftue_test;
using Calls = std::vector<std::string>;

class FtueScriptRunTest : public ::testing::Test {
protected:
    // Starts a single flow triggered by "flag go" and raises the flag.
    void Run(const std::vector<std::string>& lines, bool resumable = false) {
        rig.Start({{"FLOW", "flag go", lines, resumable}});
        // A mistyped script line stops the run here with its own message and does not show up
        // later as missing calls. A failed ASSERT leaves this helper but not the test that called
        // it.
        ASSERT_EQ(rig.ftue->LoadProblems(), std::vector<std::string>{});
        rig.world->flags["go"] = true;
        // One frame is enough to fire the trigger and run all lines up to the first one that
        // waits.
        rig.Frame();
    }

    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // rig opens it and outlives the rig.
    game_test::TempFolder folder;
    TutorialRig rig{folder.Path()};
};

TEST_F(FtueScriptRunTest, EveryBuiltInCommandActsThroughTheTutorialView) {
    Run({
        "ActivateFtueOverlay",
        "DisplayUiGroup Board",
        "HideUiGroup Board",
        "DisplayUiTarget Hint",
        "HideUiTarget Hint",
        "MoveUiTargetOverTheOverlay Pieces",
        "RestoreTargetUnderTheOverlay Pieces",
        "SetTargetButtonInteractable Play",
        "SetTargetButtonNotInteractable Play",
        "SetTargetMeshRendererVisible Shelf",
        "SetTargetMeshRendererInvisible Shelf",
        "SetUiGroupInteractable Menu",
        "SetUiGroupNotInteractable Menu",
        "ForceClickButton Play",
        "DisplayNarrative Hello True FALSE",
        "WaitForUiInputId Next",
        "HideNarrative",
        "WaitForSeconds 0.5",
        "ConsiderCompleted",
        "HideFtueOverlay",
        "EndFlow",
    });
    // The run stops at the dialog until the narrative finishes it.
    EXPECT_EQ(rig.control->Calls(),
              (Calls{"ActivateFtueState", "ActivateFtueOverlay", "DisplayUiGroup Board",
                     "HideUiGroup Board", "DisplayTarget Hint", "HideTarget Hint",
                     "MoveFtueTargetOverTheOverlay Pieces",
                     "RestoreFtueTargetUnderTheOverlay Pieces", "SetTargetButtonInteractable Play",
                     "SetTargetButtonNotInteractable Play", "SetTargetMeshRendererVisible Shelf",
                     "SetTargetMeshRendererInvisible Shelf", "SetButtonGroupInteractable Menu",
                     "SetButtonGroupNotInteractable Menu", "ForceClickButton Play"}));
    // True arrives as "next" and FALSE as "-" for the overlay, so the two words are read in either
    // case and passed on in that order.
    EXPECT_EQ(rig.narrative->calls, Calls{"Display Hello next -"});
    rig.control->ClearCalls();
    // A further frame while the dialog is open must not run its line a second time.
    rig.Frame();
    EXPECT_TRUE(rig.control->Calls().empty());

    // Finishing the dialog runs the next line inside this very call, so the listener is registered
    // without another frame.
    rig.narrative->FinishDialog();
    EXPECT_EQ(rig.control->Calls(), Calls{"ListenToInputId Next"});
    rig.control->HandleButtonCommand("Skip");  // nobody waits for it
    rig.Frame();
    EXPECT_TRUE(rig.ftue->HasActiveFtue());
    rig.control->HandleButtonCommand("Next");
    EXPECT_EQ(rig.narrative->calls, (Calls{"Display Hello next -", "Hide"}));
    // Hiding the narrative is also held by the recorder until it is finished. The half-second wait
    // begins inside this call, at the current clock value.
    rig.narrative->FinishDialog();

    // Half a second of game time, checked at frame steps.
    rig.Frame(0.25);
    // A quarter of a second is half the wait, so ConsiderCompleted has not run and nothing is
    // recorded as completed yet.
    EXPECT_TRUE(rig.ftue->HasActiveFtue());
    EXPECT_TRUE(rig.Saved()->CompletedTutorialsList().empty());
    rig.Frame(0.25);
    EXPECT_FALSE(rig.ftue->HasActiveFtue());
    EXPECT_EQ(rig.control->Calls(), (Calls{"ListenToInputId Next", "RemoveListener Next",
                                           "HideFtueOverlay", "DeactivateFtueState"}));
    // Completed early once, recorded once.
    EXPECT_EQ(rig.Saved()->CompletedTutorialsList(), std::vector<std::string>{"FLOW"});
    EXPECT_TRUE(rig.Saved()->ActiveTutorialList().empty());
}

TEST_F(FtueScriptRunTest, ACountedLoopRunsItsBodyCountPlusOneTimesAndCountsAfreshEachPass) {
    Run({
        "DefineLabel Outer",
        "DisplayUiTarget Outer",
        "DefineLabel Inner",
        "DisplayUiTarget Inner",
        "GoToLabelFor Inner 2",
        "GoToLabelFor Outer 1",
        "EndFlow",
    });
    int outer = 0;
    int inner = 0;
    for (const auto& call : rig.control->Calls()) {
        outer += call == "DisplayTarget Outer" ? 1 : 0;
        inner += call == "DisplayTarget Inner" ? 1 : 0;
    }
    // A count of n jumps back n times. Outer 1 gives 2 passes and Inner 2 gives 3 displays in each
    // pass, so 2 * 3 = 6. An inner counter left at its limit after the first pass would give 3 + 1
    // = 4.
    EXPECT_EQ(outer, 2);
    EXPECT_EQ(inner, 6);
    EXPECT_FALSE(rig.ftue->HasActiveFtue());
}

TEST_F(FtueScriptRunTest, JumpsSkipLinesAndReportTheLineBeforeTheLabel) {
    Run({
        "DefineLabel Top",
        "GoToLabel Later",
        "DisplayUiTarget Skipped",
        "DefineLabel Later",
        "ConsiderCompleted",
        "EndFlow",
    });
    EXPECT_EQ(rig.control->Calls(), (Calls{"ActivateFtueState", "DeactivateFtueState"}));
    EXPECT_EQ(rig.analytics->Runs(), (Calls{"0 DefineLabel Top", "1 GoToLabel Later",
                                            "3 DefineLabel Later", "4 ConsiderCompleted",
                                            "5 EndFlow"}));
    // The jump's step is reported at the index before the label's line.
    const auto& calls = rig.analytics->calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Step FLOW 2"), calls.end());
    EXPECT_EQ(calls.back(), "End FLOW 5");
}

TEST_F(FtueScriptRunTest, AJumpToALabelOnTheFirstLineReportsStepMinusOne) {
    Run({
        "DefineLabel Top",
        "WaitForUiInputId Again",
        "GoToLabel Top",
    });
    // The input ends the wait, the jump goes back to index 0 and reports 0 - 1 = -1, and the
    // script runs on to the wait again, all inside this call. The script needs no EndFlow because
    // its last line jumps away and cannot run past the end.
    rig.control->HandleButtonCommand("Again");
    const auto& calls = rig.analytics->calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Step FLOW -1"), calls.end());
    EXPECT_TRUE(rig.control->IsListening("Again"));
}

TEST_F(FtueScriptRunTest, LinesForgiveSpacesAroundThemAndWordsAfterParameterlessCommands) {
    Run({
        "   DisplayUiTarget Hint   ",
        "HideFtueOverlay now please",
        "DisplayNarrative Intro true false",
        "EndFlow and more words",
    });
    rig.narrative->FinishDialog();
    EXPECT_EQ(rig.control->Calls(), (Calls{"ActivateFtueState", "DisplayTarget Hint",
                                           "HideFtueOverlay", "DeactivateFtueState"}));
    // Surplus words do not stop the command but are still reported, joined by an underscore.
    EXPECT_EQ(rig.analytics->Runs()[1], "1 HideFtueOverlay now_please");
}

TEST_F(FtueScriptRunTest, AFlowOfLinesThatFinishAtOnceEndsInTheFrameItsTriggerHeld) {
    rig.Start({{"FLOW", "flag go", {"DisplayUiTarget A", "EndFlow"}}});
    rig.world->flags["go"] = true;
    // Only the tracking system is stepped, because rig.Frame would also step the engine and hide
    // whether the flow needed it.
    rig.tracking->UpdateFrame(0.016F);
    EXPECT_FALSE(rig.ftue->HasActiveFtue());
    EXPECT_EQ(rig.Saved()->CompletedTutorialsList(), std::vector<std::string>{"FLOW"});
}

TEST_F(FtueScriptRunTest, AZeroSecondWaitFinishesAtTheNextFrameStepNotAtOnce) {
    rig.Start({{"FLOW", "flag go", {"WaitForSeconds 0", "EndFlow"}}});
    rig.world->flags["go"] = true;
    rig.tracking->UpdateFrame(0.016F);
    EXPECT_TRUE(rig.ftue->HasActiveFtue());
    // The clock has not moved since the start. The engine's frame step alone ends a wait of zero
    // seconds.
    rig.ftue->UpdateFrame(0.016F);
    EXPECT_FALSE(rig.ftue->HasActiveFtue());
}

TEST_F(FtueScriptRunTest, AWaitFollowsTheGameClockSoItStandsStillWhileTheClockDoes) {
    Run({"WaitForSeconds 1,000.5e-3", "EndFlow"});  // group separator and exponent: 1.0005 s
    // These frames step the engine while the clock stays put, so counting frames or calls could
    // not pass for elapsed time.
    for (int i = 0; i < 10; ++i) {
        rig.Frame(0.0);
    }
    EXPECT_TRUE(rig.ftue->HasActiveFtue());
    // 0.9 s is still short of 1.0005 s; the following 0.2 s brings the total to 1.1 s and ends the
    // wait.
    rig.Frame(0.9);
    EXPECT_TRUE(rig.ftue->HasActiveFtue());
    rig.Frame(0.2);
    EXPECT_FALSE(rig.ftue->HasActiveFtue());
}

}  // namespace
