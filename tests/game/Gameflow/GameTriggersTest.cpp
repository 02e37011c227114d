// The game's tutorial trigger keywords compiled and checked by the tracking
// system over a game state the test sets: level numbers and stages, level
// starts and wins, section completions, the bookstore's loading, and
// tutorials still to do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commons/conditionalevents/GameEventTrackingSystem.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/Gameflow/FtueFlow/Triggers/GameTriggerKeywords.h"
#include "game/Metagame/Bookstore/BookstoreParameters.h"

namespace {

using korvel::Commons::ConditionalEvents::ConditionError;
using korvel::Commons::ConditionalEvents::EventLoadSettings;
using korvel::Commons::ConditionalEvents::EventTriggerType;
using korvel::Commons::ConditionalEvents::GameEventParameter;
using korvel::Commons::ConditionalEvents::GameEventTrackingSystem;
using korvel::Plovets::CoreGameplay::GameplayEvents;
using korvel::Plovets::CoreGameplay::LevelParameters;
using korvel::Plovets::CoreGameplay::LevelResultParameters;
using korvel::Plovets::Gameflow::GameFlowState;
using korvel::Plovets::Metagame::BookstoreSystem;
namespace Triggers = korvel::Plovets::Gameflow::FtueFlow::Triggers;

// Compiles trigger conditions in a real tracking system over state that lives in the fixture's
// fields. The context's functions read those fields when a condition is checked, so a test sets a
// field or raises an event, then calls Holds to step one frame and learn whether the listener was
// called. Watch must come before Holds. Tests that need a fresh system replace tracking and call
// SetUp again, because a counted holding can change how a condition answers afterwards.
class GameTriggersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Triggers::TriggerContext context;
        context.LevelIndex = [this] { return levelIndex; };
        context.LevelStage = [this] { return stage; };
        context.FlowState = [this] { return state; };
        context.GameClock = [this] { return clock; };
        // The bookstore is handed over as an object, not through a function as the level, state
        // and clock are, so it has to exist before SetUp runs.
        context.Bookstore = bookstore;
        context.FtuePersistence = [this] { return record; };
        tracking->RegisterKeywordSet(Triggers::GameTriggerKeywords::AssemblyName,
                                     Triggers::GameTriggerKeywords::NamespaceName,
                                     Triggers::GameTriggerKeywords::Set(context));
        tracking->ArmForEventLoad(EventLoadSettings(Triggers::GameTriggerKeywords::AssemblyName,
                                                    Triggers::GameTriggerKeywords::NamespaceName));
        // The listener's class name must match the issuedClass given to each event, or fired stays
        // empty.
        tracking->AddListener("Tutorial", [this](const std::string& id) { fired.push_back(id); },
                              {});
    }
    // An Always event, so every holding is heard.
    void Watch(const std::string& condition) {
        GameEventParameter parameter;
        // The condition text doubles as the event's id, so fired shows which condition was heard.
        parameter.issuedId = condition;
        parameter.condition = condition;
        parameter.triggerType = EventTriggerType::Always;
        parameter.issuedClass = "Tutorial";
        tracking->LoadEventFromTemplate(parameter)->StartListening();
    }
    // Whether the condition was heard in one frame step.
    bool Holds(double seconds = 1.0 / 60.0) {
        // The clock moves by the same amount as the frame step and before it, so conditions that
        // measure time see the new time in this check. Clearing fired limits the answer to this
        // one step.
        clock += seconds;
        fired.clear();
        tracking->UpdateFrame(static_cast<float>(seconds));
        return !fired.empty();
    }

    int levelIndex = 0;
    int stage = 1;
    GameFlowState state = GameFlowState::Uninitialized;
    double clock = 0.0;
    std::shared_ptr<BookstoreSystem> bookstore = std::make_shared<BookstoreSystem>(
        std::make_shared<korvel::Plovets::Metagame::BookstoreParameters>());
    std::shared_ptr<korvel::Commons::Ftue::FtuePersistence> record =
        std::make_shared<korvel::Commons::Ftue::FtuePersistence>();
    std::shared_ptr<GameEventTrackingSystem> tracking = GameEventTrackingSystem::Create();
    std::vector<std::string> fired;
};

TEST_F(GameTriggersTest, LevelNumbersAndStagesCompareWithTheirThresholds) {
    struct Case {
        std::string condition;
        std::vector<int> levelIndexes;  // where it holds among 0..6
    };
    // The indexes count from 0 while level_number counts from 1: index 4 is level 5, the first one
    // greater than 4, and index 0 is level 1. The third row also shows that the comparer's letter
    // case does not matter.
    const Case cases[] = {
        {"level_number greater 4", {4, 5, 6}},
        {"level_number equal 1", {0}},
        {"level_number Lesser 3", {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        tracking = GameEventTrackingSystem::Create();
        SetUp();
        Watch(c.condition);
        std::vector<int> holds;
        // The loop counts with the fixture's own field, which is what the context's LevelIndex
        // function returns, so each pass puts the game on the next level.
        for (levelIndex = 0; levelIndex <= 6; ++levelIndex) {
            if (Holds()) {
                holds.push_back(levelIndex);
            }
            // Counted holdings leave the threshold at -1: only Greater still holds after.
            tracking = GameEventTrackingSystem::Create();
            SetUp();
            Watch(c.condition);
        }
        EXPECT_EQ(holds, c.levelIndexes);
    }
}

TEST_F(GameTriggersTest, ACountedNumericQueryOnlyHoldsForGreaterAfterwards) {
    Watch("level_stage_number equal 2");
    // Stage 2 equals the threshold once; the second check compares the same 2 with -1 and fails,
    // though the stage has not changed.
    stage = 2;
    EXPECT_TRUE(Holds());
    EXPECT_FALSE(Holds());  // its threshold is now -1
}

TEST_F(GameTriggersTest, ALevelStartHoldsInOneCheckJustAfterTheStart) {
    Watch("at_level_start");
    EXPECT_FALSE(Holds());
    // The start is raised with the clock at 1/60 s. The next check comes 0.05 s later and is too
    // early, the one after it 0.11 s later and holds; a further 1/60 s on, it no longer does.
    GameplayEvents::OnLevelStarted.Raise(LevelParameters{});
    EXPECT_FALSE(Holds(0.05));
    EXPECT_TRUE(Holds(0.06));
    EXPECT_FALSE(Holds());
    EXPECT_FALSE(Holds(1.0));
}

TEST_F(GameTriggersTest, AWonLevelHoldsUntilItIsDestroyedAndALostOneNever) {
    Watch("at_success_level_number equal 3");
    LevelParameters third;
    // Index 2 is level number 3, the threshold in the condition.
    third.levelIndex = 2;
    GameplayEvents::OnLevelResulted.Raise(third, LevelResultParameters{false, 0.0F});
    EXPECT_FALSE(Holds());
    GameplayEvents::OnLevelResulted.Raise(third, LevelResultParameters{true, 10.0F});
    EXPECT_TRUE(Holds());
    EXPECT_FALSE(Holds());  // counted and reset
    GameplayEvents::OnLevelResulted.Raise(third, LevelResultParameters{true, 10.0F});
    // The level is destroyed before any check is made, so the win raised just above is gone by the
    // time the condition is looked at.
    GameplayEvents::OnLevelDestroyed.Raise();
    EXPECT_FALSE(Holds());
}

TEST_F(GameTriggersTest, ASectionCompletionMatchesItsNameInAnyLetterCase) {
    Watch("at_completion_of_section fiction_corner");
    EXPECT_FALSE(Holds());
    // Another section's completion must not match, and the later one matches although its capitals
    // differ from the condition's.
    bookstore->NotifySectionCompletedObservers({"Poetry"});
    EXPECT_FALSE(Holds());
    bookstore->NotifySectionCompletedObservers({"Fiction_Corner"});
    EXPECT_TRUE(Holds());
    EXPECT_TRUE(Holds());  // until another section completes
    bookstore->NotifySectionCompletedObservers({"Poetry"});
    EXPECT_FALSE(Holds());
}

TEST_F(GameTriggersTest, TheFirstBookstoreLoadHoldsFromStartUpOrALevelNotFromTheBookstore) {
    Watch("on_first_home_meta_load");
    EXPECT_FALSE(Holds());
    // The condition depends on the state seen at the previous check, here Uninitialized, so Holds
    // has to be called after each change of state for the move to be noticed.
    state = GameFlowState::LoadingMeta;  // from start-up
    EXPECT_TRUE(Holds());
    // Counted: disarmed until started again.
    state = GameFlowState::CoreLoaded;
    EXPECT_FALSE(Holds());
    state = GameFlowState::LoadingMeta;
    EXPECT_FALSE(Holds());

    tracking = GameEventTrackingSystem::Create();
    SetUp();
    GameEventParameter parameter;
    parameter.issuedId = "meta";
    parameter.condition = "on_first_home_meta_load";
    // A Multiple event with a count of 99 stays far from its limit, so its counter can be read
    // after several moves instead of the event being disarmed by the first.
    parameter.triggerType = EventTriggerType::Multiple;
    parameter.multiTriggerCount = 99;
    parameter.issuedClass = "Tutorial";
    auto event = tracking->LoadEventFromTemplate(parameter);
    event->StartListening();
    state = GameFlowState::MetaLoaded;
    (void)Holds();
    state = GameFlowState::LoadingMeta;  // from the bookstore itself
    (void)Holds();
    // Going from MetaLoaded to LoadingMeta is a reload of the bookstore and counts nothing; the
    // move from CoreLoaded below brings the count to exactly 1.
    EXPECT_EQ(event->CurrentTriggerCount(), 0);
    state = GameFlowState::CoreLoaded;
    (void)Holds();
    state = GameFlowState::LoadingMeta;  // from a level
    (void)Holds();
    EXPECT_EQ(event->CurrentTriggerCount(), 1);
}

TEST_F(GameTriggersTest, AnIncompleteTutorialHoldsUntilItsUpperCaseIdIsCompleted) {
    Watch("incomplete_ftue_id first_greeting");
    EXPECT_TRUE(Holds());
    // The lower-case entry changes nothing, because the id is looked up in its upper-case form
    // whatever the condition's spelling.
    record->CompletedTutorialsList().push_back("first_greeting");
    EXPECT_TRUE(Holds());
    record->CompletedTutorialsList().push_back("FIRST_GREETING");
    EXPECT_FALSE(Holds());
}

TEST_F(GameTriggersTest, NumericKeywordsRefuseAThresholdThatIsNoInteger) {
    struct Case {
        std::string condition;
        std::string message;
        int column;
    };
    // Columns count from 1 and point at the word at fault: level_number, greater and their two
    // spaces take 21 characters, so four starts at 22. A missing threshold is reported just past
    // the end, at 30 for a text of 29 characters.
    const Case cases[] = {
        {"level_number greater four", "LevelNumber requires a threshold of integer number", 22},
        {"level_stage_number equal 2.5", "LevelStageNumber requires a threshold of integer number",
         26},
        {"at_success_level_number equal", "AtSuccessLevelNumber requires a threshold", 30},
        {"level_number bigger 3", "BIGGER is not registered as a valid condition comparer.", 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        GameEventParameter parameter;
        parameter.issuedId = "E";
        parameter.condition = c.condition;
        parameter.issuedClass = "Tutorial";
        try {
            (void)tracking->CompileEvent(parameter);
            // Reached when the condition compiles, which would otherwise let the case pass without
            // a check.
            ADD_FAILURE() << "compiled";
        } catch (const ConditionError& error) {
            EXPECT_NE(error.Message().find(c.message), std::string::npos) << error.what();
            EXPECT_EQ(error.Column(), c.column) << error.what();
        }
    }
}

}  // namespace
