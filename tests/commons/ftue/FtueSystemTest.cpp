// The tutorial engine's life across launches: completed flows stay done,
// interrupted resumable flows resume at their label, and bad data, whether
// shipped or saved, is reported and left out while the game goes on; a flow
// that fails while running ends cleanly.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "commons/ftue/Commands/FtueCommandBase.h"
#include "tests/commons/ftue/TutorialRig.h"

namespace {

using namespace ftue_test;
using Calls = std::vector<std::string>;

// Intro stands before the resume label, so its absence after a restart shows that the flow did not
// begin at the top. The loop shows Body twice per run, and the wait for Done keeps the flow
// unfinished so that a restart can interrupt it.
const std::vector<std::string> kResumable = {
    "DisplayUiTarget Intro",
    "DefineLabel ResumeFromHere",
    "DisplayUiTarget Resumed",
    "DefineLabel Loop",
    "DisplayUiTarget Body",
    "GoToLabelFor Loop 1",
    "WaitForUiInputId Done",
    "EndFlow",
};

class FtueSystemTest : public ::testing::Test {
protected:
    // Counts exact matches in the current control's record. Start installs a new control, so after
    // a Restart the count covers the new launch alone.
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : rig.control->Calls()) {
            n += c == call ? 1 : 0;
        }
        return n;
    }

    game_test::TempFolder folder;
    TutorialRig rig{folder.Path()};
};

TEST_F(FtueSystemTest, AnInterruptedResumableFlowResumesAtItsLabelAfterARestart) {
    const std::vector<FlowPlan> flows = {{"GUIDE", "flag go", kResumable, true}};
    rig.Start(flows);
    rig.world->flags["go"] = true;
    rig.Frame();
    ASSERT_TRUE(rig.ftue->HasActiveFtue());
    // GoToLabelFor Loop 1 jumps back once, which makes two passes over Body.
    EXPECT_EQ(Count("DisplayTarget Body"), 2);
    ASSERT_EQ(rig.Saved()->ActiveTutorialList().size(), 1U);
    // A copy is taken, so the checks below do not depend on the saved list. The reward values are
    // those MakeFlow gives to every flow.
    const auto entry = rig.Saved()->ActiveTutorialList()[0];
    EXPECT_EQ(entry.id, "GUIDE");
    EXPECT_TRUE(entry.isResumable);
    EXPECT_EQ(entry.completionRewardId, "coins");
    EXPECT_EQ(entry.completionRewardAmount, 5);

    rig.world->flags["go"] = false;  // the trigger does not hold: only the resume starts it
    rig.Restart(flows);
    // No frame has run since Restart, so the resume must have happened during Initialize.
    EXPECT_TRUE(rig.ftue->HasActiveFtue());
    EXPECT_EQ(rig.control->Calls().front(), "ActivateFtueState");
    EXPECT_EQ(Count("DisplayTarget Intro"), 0);
    EXPECT_EQ(Count("DisplayTarget Resumed"), 1);
    EXPECT_EQ(Count("DisplayTarget Body"), 2);  // loop counters start at 0 again
    EXPECT_EQ(rig.analytics->calls.front(), "Start GUIDE Resumed");
    ASSERT_EQ(rig.Saved()->ActiveTutorialList().size(), 1U);  // a new entry for the new run

    // The resumed run waits at Done, so this input takes it through EndFlow and records it as
    // completed.
    rig.control->HandleButtonCommand("Done");
    EXPECT_FALSE(rig.ftue->HasActiveFtue());
    rig.Restart(flows);
    rig.world->flags["go"] = true;
    rig.Frame();
    EXPECT_FALSE(rig.ftue->HasActiveFtue());
    // A completed flow is not even linked to its trigger at the next launch, which is why the flag
    // raised above starts nothing.
    EXPECT_TRUE(rig.ftue->LinkedFlowIds().empty());
    EXPECT_EQ(rig.Saved()->CompletedTutorialsList(), std::vector<std::string>{"GUIDE"});
}

TEST_F(FtueSystemTest, AFlowConsideredCompletedIsNeitherResumedNorTriggeredAgain) {
    const std::vector<FlowPlan> flows = {
        {"EARLY", "flag go",
         {"DefineLabel ResumeFromHere", "ConsiderCompleted", "WaitForUiInputId X", "EndFlow"},
         true}};
    rig.Start(flows);
    rig.world->flags["go"] = true;
    rig.Frame();
    ASSERT_TRUE(rig.ftue->HasActiveFtue());
    // The flow is still waiting for X, but ConsiderCompleted has already recorded it. The go flag
    // stays raised across the restart, so both ways of starting again, the resume and the trigger,
    // are put to the test.
    rig.Restart(flows);
    rig.Frame();
    EXPECT_FALSE(rig.ftue->HasActiveFtue());
    EXPECT_EQ(rig.Saved()->CompletedTutorialsList(), std::vector<std::string>{"EARLY"});
    EXPECT_TRUE(rig.Saved()->ActiveTutorialList().empty());
}

TEST_F(FtueSystemTest, OfTwoSavedResumableEntriesTheOlderResumesAndTheOtherWaits) {
    const std::vector<FlowPlan> flows = {
        {"FIRST", "flag one", {"DefineLabel ResumeFromHere", "WaitForUiInputId A", "EndFlow"}, true},
        {"SECOND", "flag two", {"DefineLabel ResumeFromHere", "WaitForUiInputId B", "EndFlow"}, true},
    };
    // No flag is raised, so this launch runs nothing. It supplies the saved value that is edited
    // below and written out by Restart.
    rig.Start(flows);
    auto saved = rig.Saved();
    PersistingFtueInfo older;
    older.id = "FIRST";
    older.isResumable = true;
    PersistingFtueInfo newer = older;
    newer.id = "SECOND";
    // Position in the list stands for age: the entry at the front is the older one.
    saved->ActiveTutorialList() = {older, newer};
    rig.Restart(flows);
    EXPECT_EQ(rig.ftue->ActiveFtueId(), "FIRST");
    std::vector<std::string> ids;
    for (const auto& e : rig.Saved()->ActiveTutorialList()) {
        ids.push_back(e.id);
    }
    // The resumed entry is taken out and a new one is added at the end for the new run, so FIRST
    // now comes after SECOND, which is still waiting to be resumed.
    EXPECT_EQ(ids, (std::vector<std::string>{"SECOND", "FIRST"}));
}

TEST_F(FtueSystemTest, ANotResumableFlowInterruptedStartsFromItsFirstLineWhenTriggeredAgain) {
    const std::vector<FlowPlan> flows = {
        {"ONCE", "flag go", {"DisplayUiTarget Start", "WaitForUiInputId A", "EndFlow"}}};
    rig.Start(flows);
    rig.world->flags["go"] = true;
    rig.Frame();
    // The go flag remains raised, but Restart runs no frame, so the checks that follow see the
    // state before the trigger is looked at again. The interrupted entry is already gone by then.
    rig.Restart(flows);
    EXPECT_FALSE(rig.ftue->HasActiveFtue());
    EXPECT_TRUE(rig.Saved()->ActiveTutorialList().empty());
    rig.Frame();
    EXPECT_EQ(Count("DisplayTarget Start"), 1);
    // The run is reported as New, unlike a resumed one, because it comes from the trigger and
    // starts at the first line.
    EXPECT_EQ(rig.analytics->calls.front(), "Start ONCE New");
}

TEST_F(FtueSystemTest, ATriggerThatHoldsWhileAFlowRunsStartsItsFlowOnceThatOneEnds) {
    rig.Start({{"A", "flag a", {"WaitForUiInputId Next", "EndFlow"}},
               {"B", "flag b", {"DisplayUiTarget B", "EndFlow"}}});
    rig.world->flags["a"] = true;
    rig.Frame();
    rig.world->flags["b"] = true;
    // Two frames pass with B's condition true while A is running. They must not use up B's single
    // trigger, or B would be lost once A ends.
    rig.Frame();
    rig.Frame();
    EXPECT_EQ(rig.ftue->ActiveFtueId(), "A");
    EXPECT_EQ(Count("DisplayTarget B"), 0);
    rig.control->HandleButtonCommand("Next");
    rig.Frame();
    EXPECT_EQ(Count("DisplayTarget B"), 1);
    EXPECT_EQ(rig.Saved()->CompletedTutorialsList(), (std::vector<std::string>{"A", "B"}));
}

// A game command that fails when it runs, or in a later frame.
class Explode final : public Commands::FtueCommandBase {
public:
    std::string Name() const override { return "Explode"; }
    // Throws before the callback could be used. In the test below this happens inside the button
    // handler, outside any frame step.
    void Execute(std::function<void()>) override { throw std::runtime_error("the fuse was lit"); }
};
class ExplodeLater final : public Commands::FtueCommandBase {
public:
    std::string Name() const override { return "ExplodeLater"; }
    // Returning true asks the engine to call UpdateFrame while this command is the current one.
    bool RequiresUpdate() const override { return true; }
    // The callback is dropped without being called, so the flow stays on this line until
    // UpdateFrame throws.
    void Execute(std::function<void()>) override {}
    void UpdateFrame(float) override { throw std::runtime_error("the fuse burnt down"); }
};

TEST_F(FtueSystemTest, AFlowThatFailsWhileRunningEndsCleanlyAndTheGameGoesOn) {
    rig.gameCommands.Add("Explode", [] { return std::make_unique<Explode>(); });
    rig.gameCommands.Add("ExplodeLater", [] { return std::make_unique<ExplodeLater>(); });
    // The failures come by three routes: from an input callback, from the engine's frame step, and
    // from a script that jumps for ever without waiting, which the engine must break off instead
    // of hanging the frame.
    const std::vector<std::pair<std::string, std::vector<std::string>>> failing = {
        {"after input", {"WaitForUiInputId Next", "Explode", "EndFlow"}},
        {"in a frame step", {"ExplodeLater", "EndFlow"}},
        {"looping for ever", {"DefineLabel Spin", "DisplayUiTarget Spin", "GoToLabel Spin"}},
    };
    for (const auto& [name, lines] : failing) {
        SCOPED_TRACE(name);
        // Each case gets its own folder and rig, so saved entries and failures from one case
        // cannot reach the next.
        game_test::TempFolder own;
        TutorialRig run(own.Path());
        // Must come before Start, which registers the command set with the engine and then loads
        // the scripts that name these commands.
        run.gameCommands = rig.gameCommands;
        run.Start({{"BAD", "flag go", lines, false}, {"NEXT", "flag next", {"EndFlow"}}});
        ASSERT_TRUE(run.ftue->LoadProblems().empty());
        std::vector<std::string> failures;
        // Subscribing after Start is early enough, since no flag has been raised and no flow has
        // run yet.
        run.ftue->OnFtueFailed.Subscribe(
            [&](const std::string& id, const std::string& error) { failures.push_back(id + ": " + error); });
        run.world->flags["go"] = true;
        run.Frame();
        // This matters to the first case, which waits for Next. The other two have no listener for
        // it.
        run.control->HandleButtonCommand("Next");
        run.Frame();
        EXPECT_FALSE(run.ftue->HasActiveFtue());
        // A failure must leave the tutorial state and drop its listeners just as a normal end
        // does, or the game's UI would stay held by a dead flow.
        EXPECT_FALSE(run.control->InFtueState());
        EXPECT_FALSE(run.control->IsListening("Next"));
        ASSERT_EQ(failures.size(), 1U);
        // Searching backwards from position 0 tests whether the text starts with this prefix. What
        // follows it differs from case to case.
        EXPECT_EQ(failures[0].rfind("BAD: Ftue flow BAD error ", 0), 0U) << failures[0];
        // The failed flow is neither kept as active nor recorded as completed, so a later launch
        // does not resume it and does not count it as done.
        EXPECT_TRUE(run.Saved()->ActiveTutorialList().empty());
        EXPECT_TRUE(run.Saved()->CompletedTutorialsList().empty());
        // Another tutorial still runs.
        run.world->flags["next"] = true;
        run.Frame();
        EXPECT_EQ(run.Saved()->CompletedTutorialsList(), std::vector<std::string>{"NEXT"});
    }
}

TEST_F(FtueSystemTest, ABadScriptIsReportedWithItsPositionAndOnlyThatFlowIsLeftOut) {
    struct Case {
        std::string text;
        // A missing ResumeFromHere label is a mistake for a resumable flow alone, so one case sets
        // this.
        bool resumable;
        std::string where;    // "script:line:column"
        std::string message;  // a part of the message
    };
    const Case cases[] = {
        {"DisplayUiTarget  Hint\nEndFlow", false, "T:1:1",
         "Command: DisplayUiTarget requires 1 parameters. (Parameters: 2)"},
        {"# intro\n\nWaitForSeconds soon\nEndFlow", false, "T:3:16",
         "WaitForSeconds > Cannot parse input to the required float parameter."},
        {"DisplayNarrative Hi yes true\nEndFlow", false, "T:1:21",
         "DisplayNarrative > Unable to process the second parameter which should be true/false "
         "but is yes"},
        {"DisplayNarrative Hi true maybe\nEndFlow", false, "T:1:26", "the third parameter"},
        {"DefineLabel L\nGoToLabelFor L twice\nEndFlow", false, "T:2:16", "is not a whole number"},
        {"DefineLabel L\nGoToLabelFor L 0\nEndFlow", false, "T:2:16", "would never end"},
        {"Dance now\nEndFlow", false, "T:1:1", "Unknown command Dance"},
        {"GoToLabel Nowhere\nEndFlow", false, "T:1:11", "Label Nowhere is not defined"},
        {"DefineLabel L\nDefineLabel L\nEndFlow", false, "T:2:13", "Label L is defined twice"},
        {"EndFlow", true, "T:1:1", "no label ResumeFromHere"},
        {"DisplayUiTarget A", false, "T:1:18", "runs past its last line"},
        {"# nothing but a comment", false, "T:1:1", "has no lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        game_test::TempFolder own;
        TutorialRig run(own.Path());
        run.scripts["T"] = c.text;
        // BAD takes its text from resource T, so its own lines stay empty. GOOD uses the same flag
        // and shows that a neighbour is unaffected.
        run.Start({{"BAD", "flag go", {}, c.resumable, "T"}, {"GOOD", "flag go", {"EndFlow"}}});
        ASSERT_EQ(run.ftue->LoadProblems().size(), 1U);
        const std::string& problem = run.ftue->LoadProblems()[0];
        // The colon and space after the position close it off, so an expected T:1:1 cannot match a
        // reported T:1:18.
        EXPECT_NE(problem.find("Tutorial BAD is left out: Ftue flow BAD error " + c.where + ": "),
                  std::string::npos)
            << problem;
        EXPECT_NE(problem.find(c.message), std::string::npos) << problem;
        // Besides the fault itself, every message has to say what was expected in its place.
        EXPECT_NE(problem.find("(expected "), std::string::npos) << problem;
        EXPECT_EQ(run.ftue->LinkedFlowIds(), std::vector<std::string>{"GOOD"});
    }
}

TEST_F(FtueSystemTest, ABadTriggerOrAMissingScriptLeavesOnlyThatFlowOut) {
    FlowPlan badClass{"BAD_CLASS", "flag go", {"EndFlow"}};
    // Set afterwards because the constructor takes no event class.
    badClass.eventClass = "Quest";
    // The rig's script map is empty here, so looking up Tutorials/Missing finds nothing.
    rig.Start({{"NO_SCRIPT", "flag go", {}, false, "Tutorials/Missing"},
               {"BAD_CONDITION", "flag go &", {"EndFlow"}},
               badClass,
               {"GOOD", "flag go", {"EndFlow"}}});
    auto problems = rig.ftue->LoadProblems();
    ASSERT_EQ(problems.size(), 3U);
    EXPECT_NE(problems[0].find("Tutorials/Missing:1:1: The script resource is missing"),
              std::string::npos);
    // The column is that of the operator inside the condition: in "flag go &" the ampersand is the
    // ninth character.
    EXPECT_NE(problems[1].find("[Conditions] BAD_CONDITION:1:9: Operator & has no right operand"),
              std::string::npos)
        << problems[1];
    EXPECT_NE(problems[2].find("issuedClass is 'Quest' (expected Tutorial)"), std::string::npos);
    EXPECT_EQ(rig.ftue->LinkedFlowIds(), std::vector<std::string>{"GOOD"});
}

TEST_F(FtueSystemTest, SavedEntriesThatCannotResumeAreDroppedWithAWarning) {
    rig.Start({});
    auto saved = rig.Saved();
    PersistingFtueInfo gone;
    gone.id = "REMOVED_IN_AN_UPDATE";
    gone.isResumable = true;
    PersistingFtueInfo noLonger = gone;
    noLonger.id = "NO_LONGER_RESUMABLE";
    saved->ActiveTutorialList() = {gone, noLonger};
    // The first saved id has no flow in this launch. The second has one, but its plan leaves
    // resumable at false, so the two entries are dropped for different reasons.
    rig.Restart({{"NO_LONGER_RESUMABLE", "flag go", {"EndFlow"}}});
    EXPECT_FALSE(rig.ftue->HasActiveFtue());
    EXPECT_TRUE(rig.Saved()->ActiveTutorialList().empty());
    // Warnings about saved entries share the list with script problems and follow the order of the
    // saved entries.
    ASSERT_EQ(rig.ftue->LoadProblems().size(), 2U);
    EXPECT_NE(rig.ftue->LoadProblems()[0].find("REMOVED_IN_AN_UPDATE is dropped"), std::string::npos);
    EXPECT_NE(rig.ftue->LoadProblems()[1].find("can no longer be resumed"), std::string::npos);
    // The flow itself is still there, to start from its trigger.
    rig.world->flags["go"] = true;
    rig.Frame();
    EXPECT_EQ(rig.Saved()->CompletedTutorialsList(), std::vector<std::string>{"NO_LONGER_RESUMABLE"});
}

// Something else under the tutorials' key is set aside (the save file is kept
// aside before the next write); the tutorials start afresh and are saved again.
TEST_F(FtueSystemTest, ASavedValueOfAnotherKindIsSetAsideAndTheTutorialsStillRun) {
    // 18 is the key the rig passes to Initialize, so the engine finds an integer where it expects
    // its own saved type.
    rig.store.SetData<std::int32_t>(18, 7);
    rig.Start({{"GOOD", "flag go", {"EndFlow"}}});
    EXPECT_TRUE(rig.ftue->LoadProblems().empty());
    rig.world->flags["go"] = true;
    rig.Frame();
    EXPECT_FALSE(rig.ftue->HasActiveFtue());
    EXPECT_EQ(rig.Saved()->CompletedTutorialsList(), std::vector<std::string>{"GOOD"});
}

TEST_F(FtueSystemTest, NamedSetsThatDoNotExistAreReportedNotThrown) {
    game_test::TempFolder own;
    // Used for its store alone. The engine is built by hand because the rig's Start would register
    // the very sets that have to be absent.
    TutorialRig run(own.Path());
    auto parameters = std::make_shared<FtueSystemParameters>();
    parameters->ftueTriggerEventNamespaceName = "No.Keywords";
    parameters->ftueCommandNamespaceName = "No.Commands";
    auto engine = FtueSystem::Create(parameters);
    EXPECT_TRUE(FtueSystem::IsCreated());
    // Analytics is passed as null, so initialising has to work without it as well.
    EXPECT_NO_THROW(engine->Initialize(GameEventTrackingSystem::Create(),
                                       std::make_shared<RecordingFtueControl>(),
                                       std::make_shared<RecordingNarrative>(), nullptr, run.store,
                                       18));
    EXPECT_TRUE(engine->IsInitialized());
    // One problem for the unknown keyword set and one for the unknown command set.
    EXPECT_EQ(engine->LoadProblems().size(), 2U);
}

}  // namespace

namespace {

TEST(FtueSystemLifetimeTest, TheTrackingSystemOutlivingTheEngineNoLongerCallsIt) {
    game_test::TempFolder folder;
    ftue_test::TutorialRig rig(folder.Path());
    rig.Start({{"A", "flag go", {"EndFlow"}}});
    // Releases the rig's engine while the tracking system lives on with the trigger that was
    // linked to it.
    rig.ftue.reset();
    rig.world->flags["go"] = true;
    // The flag makes the condition true, so a callback left behind would fire now. The tracking
    // system is called directly because rig.Frame would use the engine pointer that has just been
    // cleared.
    EXPECT_NO_THROW(rig.tracking->UpdateFrame(0.016F));
}

}  // namespace
