// Starting a hard or very hard level in the running game raises the difficulty banner's
// effect; easier levels do not.
#include <gtest/gtest.h>

#include "commons/fx/FxSystem.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Init/GameSystems.h"
#include "tests/game/support/GameRun.h"

namespace {

using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState;
using korvel::Plovets::Gameflow::GameFx::GameFxEvents;
using korvel::Plovets::Init::GameSystems;

// Each case launches its own game and counts the event from before the level starts until shortly
// after, so a second raise fails the hard case too.
TEST(HardLevelIndicatorTest, RaisedWhenAHardLevelStartsOnly) {
    // The index is a place in the level order, not the number in the level's name: 20 gives
    // Level_018.
    const struct {
        int levelIndex;
        const char* level;
        int raised;
    } cases[] = {{3, "Level_001, easy", 0}, {20, "Level_018, hard", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        game_test::GameRun run;
        run.Launch(c.levelIndex);
        ASSERT_TRUE(run.RunUntil([] {
            return GameSystems::Flux() != nullptr && GameSystems::Flux()->Fx() != nullptr;
        }));
        int raised = 0;
        // Subscribed before the wait for the started level, since an event raised during the start
        // would otherwise go uncounted.
        GameSystems::Flux()->Fx()->AddListenerTo(GameFxEvents::HardLevelIndicator,
                                                 [&raised](const auto*) { ++raised; });
        ASSERT_TRUE(run.RunUntil([] {
            auto* manager = game_test::RunningLevelManager();
            return manager != nullptr && manager->State() == LevelState::Started;
        }));
        EXPECT_EQ(game_test::RunningLevelManager()->Parameters().levelIndex, c.levelIndex);
        // The condition never holds, so this just runs to its limit of 10, letting a late event
        // still count.
        run.RunUntil([] { return false; }, 10);
        EXPECT_EQ(raised, c.raised);
    }
}

}  // namespace
