// The board hand-over between phases: where the new board waits, when the moves start, where
// both boards end, and that leaving mid-way never completes it.
#include "game/CoreGameplay/Systems/LevelManagers/StageTransitionController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/support/EngineFixture.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"

namespace {

using engine::Vector3;
using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelManager;
using korvel::Plovets::CoreGameplay::Systems::LevelManagers::StageTransitionController;
using korvel::Plovets::CoreGameplay::Systems::LevelManagers::StageTransitionSettings;

// Runs the board hand-over frame by frame and checks where both boards stand at the start, during
// the wait and at the end. The fixture gives every transition test two new boards, half-second
// enter and expand times, and a counter raised by the completion callback. Each test calls
// PlayArcTransition first and then steps the engine, which is what moves the transition on. The
// last test needs no fixture and checks how scene names are built.
class StageTransitionControllerTest : public engine::testing::EngineFixture {
protected:
    StageTransitionControllerTest()
        : oldBoard(engine::GameObject::Create("Level: 4 - Phase: 1").transform()),
          newBoard(engine::GameObject::Create("Level: 4 - Phase: 2").transform()) {
        settings.enterDuration = 0.5f;
        settings.expandDuration = 0.5f;
    }

    StageTransitionSettings settings;
    engine::Transform& oldBoard;
    engine::Transform& newBoard;
    int completions = 0;
};

TEST_F(StageTransitionControllerTest, TheNewBoardComesInFromTheRightAfterTheDelay) {
    StageTransitionController transition(settings);
    transition.PlayArcTransition(oldBoard, newBoard, 6.0f, [this] { ++completions; });
    EXPECT_EQ(newBoard.position(), (Vector3{6.0f, 0.0f, 0.0f}));
    EXPECT_EQ(newBoard.localScale(), (Vector3{0.7f, 0.7f, 0.7f}));

    Step(55);  // under the one-second delay
    EXPECT_EQ(oldBoard.position(), Vector3::zero());
    EXPECT_EQ(completions, 0);

    // After 175 steps in all, the old board has mirrored the new one's entry: it ends 6 units to
    // the left at scale 0.7.
    Step(120);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(newBoard.position(), Vector3::zero());
    EXPECT_EQ(newBoard.localScale(), Vector3::one());
    EXPECT_EQ(oldBoard.position(), (Vector3{-6.0f, 0.0f, 0.0f}));
    EXPECT_EQ(oldBoard.localScale(), (Vector3{0.7f, 0.7f, 0.7f}));
    EXPECT_FALSE(transition.IsPlaying());
}

TEST_F(StageTransitionControllerTest, LeavingMidWayNeverCompletes) {
    // 10 leaves during the wait, which the test above shows still holding at 55 steps; 70 leaves
    // later. The counter is not reset in between, so a late callback from either run fails the
    // check.
    for (int framesBeforeLeaving : {10, 70}) {
        StageTransitionController transition(settings);
        transition.PlayArcTransition(oldBoard, newBoard, 6.0f, [this] { ++completions; });
        Step(framesBeforeLeaving);
        transition.CleanUp();
        Step(200);
        EXPECT_EQ(completions, 0) << framesBeforeLeaving;
        EXPECT_FALSE(transition.IsPlaying());
    }
}

// Indexes count from zero and names from one, padded to four digits: 11 becomes 12, then
// Level_0012.
TEST(LevelSceneNameTest, NamesTheLevelByItsNumber) {
    EXPECT_EQ(LevelManager::LevelSceneNameOf(0), "Level_0001");
    EXPECT_EQ(LevelManager::LevelSceneNameOf(11), "Level_0012");
}

}  // namespace
