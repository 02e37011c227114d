// A bookstore that cannot open does not strand the player: in the running game, from the first
// scene, a save naming a section the data lacks makes the game say why and play the next level
// instead, with the input on; going home from that level through the level screen's button
// lands in a level again, and the save keeps the section it named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commons/metagame/blueprint/IBlueprintPersistentData.h"
#include "engine/core/Object.h"
#include "engine/support/EngineFixture.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Metagame/MetaFeature.h"
#include "game/UI/Screens/LevelScreen.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/UiClick.h"

namespace {

using korvel::Plovets::Init::GameSystems;
using State = korvel::Plovets::Gameflow::GameFlowState;
using Record = korvel::Commons::MetaGame::Blueprint::IBlueprintPersistentData;

Record& BookstoreRecord() {
    return dynamic_cast<Record&>(*GameSystems::Meta()->MetaSystem->LoadedPluginPersistence());
}

TEST(BookstoreFailureGameTest, ASaveTheBookstoreCannotOpenPlaysTheNextLevelInstead) {
    game_test::GameRun run;

    // A first visit, whose save is then damaged: the section being built is one no data has.
    ASSERT_TRUE(run.LaunchInTheBookstore(5));
    BookstoreRecord().StagesUnderConstructionList() = {"Section_99"};
    BookstoreRecord().RequestSave();
    run.Quit();

    engine::testing::LogCapture log;
    run.Launch();
    ASSERT_TRUE(run.RunUntil([] { return game_test::LaunchScreenClosed(); }));
    ASSERT_TRUE(run.RunUntil([] { return GameSystems::Flux()->GameFlow() == State::CoreLoaded; }))
        << "stuck in " << static_cast<int>(GameSystems::Flux()->GameFlow());
    EXPECT_EQ(GameSystems::Flux()->MetaSceneFailures(), 1);
    EXPECT_TRUE(log.Contains("The bookstore could not open"));
    EXPECT_TRUE(log.Contains("Section_99"));
    auto* input = engine::Object::FindObjectOfType<engine::GraphicRaycaster>();
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->enabled()) << "the player's input is on";
    EXPECT_EQ(BookstoreRecord().StagesUnderConstructionList(), std::vector<std::string>{"Section_99"})
        << "the save is kept as it was";

    // Home from the level: the bookstore fails again and the player is in a level again.
    auto* screen = engine::Object::FindObjectOfType<korvel::Plovets::UI::Screens::LevelScreen>();
    ASSERT_NE(screen, nullptr);
    auto* home = screen->transform().Find("ReturnHomeButton");
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(run.RunUntil([] {
        auto* manager = game_test::RunningLevelManager();
        return manager != nullptr &&
               manager->State() ==
                   korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState::Started;
    }));
    game_test::ClickUi(*run.engine, run.platform, *home->GetComponent<engine::RectTransform>());
    ASSERT_TRUE(run.RunUntil([] { return GameSystems::Flux()->MetaSceneFailures() == 2; }, 600));
    ASSERT_TRUE(run.RunUntil([] { return GameSystems::Flux()->GameFlow() == State::CoreLoaded; }));
}

}  // namespace
