// The analyser steps out of the running level into an empty level scene, analyses, and brings
// the level back when it is closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "commons/Persistence/Persistence.h"
#include "engine/core/Engine.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/UiModule.h"
#include "game/Infrastructure/LevelAnalyzer/LevelAnalyzerGameHooks.h"
#include "game/Level/LevelContentLoader.h"
#include "game/Level/PlovetsWorldParameters.h"
#include "tests/game/support/GameLaunch.h"
#include "tests/game/support/TempFolder.h"

namespace korvel::Plovets::Infrastructure::LevelAnalyzer {
namespace {

// Plays the analyser's full round trip in the real game on a headless platform. The game is
// launched and stepped by hand until a level is loaded, then the analyser is opened, run over
// three levels and closed. Scene changes take a number of frames, so each stage waits for a
// condition under a step limit before the next begins. The level manager's auto-create flag is
// checked on both sides of the trip.
TEST(LevelAnalyzerInGameTest, StashesTheLevelAnalysesAndRestoresIt) {
    game_test::TempFolder folder;
    game_test::TempFolder settings;
    // Has to happen before StartGame, which is given this folder for its settings.
    game_test::WriteLevelSettings(settings.Path());
    engine::HeadlessPlatform platform;
    korvel::Commons::Persistence store(folder.Path());
    engine::Engine engine(platform,
                          engine::EngineOptions{folder.Path().string(), PLOVETS_DEFAULT_ASSETS_DIR});
    engine.Service<engine::UiModule>();
    game_test::StartGame(engine, store, settings.Path());
    // Tests the condition before each step and once more after the last, so a condition that
    // already holds costs no step and one met on the final step still counts.
    auto stepUntil = [&](const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            engine.Step();
        return done();
    };
    ASSERT_TRUE(stepUntil(
        [] {
            // The manager may not exist during the first frames, hence the null check.
            auto* manager = game_test::RunningLevelManager();
            return manager != nullptr && manager->IsLevelLoaded();
        },
        600));

    auto world = std::make_shared<Level::PlovetsWorldParameters>();
    Level::LevelContentLoader::Load(std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Levels",
                                    *world);
    auto data = std::make_shared<Data::LevelData>();
    // Takes the first three levels to keep the run short, so the shipped data must hold at least
    // that many. The "3/3" expected below comes from this count.
    data->levelDataArray.assign(world->standardLevelData.levelDataArray.begin(),
                                world->standardLevelData.levelDataArray.begin() + 3);
    auto& analyzer = engine::GameObject::Create("Analyzer").AddComponent<RuntimeLevelAnalyzer>();
    // The analyser itself triggers scene changes. Without this its object would go with the old
    // scene and the reference would dangle.
    engine::Object::DontDestroyOnLoad(analyzer.gameObject());
    RuntimeLevelAnalyzer::Game game = LevelAnalyzerGameHooks::ForRunningGame();
    int menuShown = 0;
    // Replaces one hook of the running game and counts only the calls that show the menu. Hiding
    // it on opening is ignored, so a count of 1 marks the closing stage.
    game.setDeveloperMenuVisible = [&](bool on) { menuShown += on ? 1 : 0; };
    analyzer.Setup(game, data, world->standardLevelOrderContainer,
                   std::make_shared<CoreGameplay::Systems::LevelManagers::LevelManagerParameters>(
                       *engine::JsonSettingsReader::ReadFile<
                           CoreGameplay::Systems::LevelManagers::LevelManagerParameters>(
                           std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" /
                           "LevelManagerParameters.json")));

    analyzer.DisplayLevelAnalyzer();
    ASSERT_TRUE(stepUntil([&] { return analyzer.IsPanelShown(); }, 600));
    // While the analyser holds its empty scene, the manager must not start a level there.
    EXPECT_FALSE(game_test::RunningLevelManager()->WillAutoCreateTheNextLevel());
    EXPECT_NE(analyzer.OutputText().find("Area Borders:"), std::string::npos);
    analyzer.StartAnalyzing();
    ASSERT_TRUE(stepUntil([&] { return !analyzer.IsAnalyzing(); }, 10));
    EXPECT_EQ(analyzer.ProgressText(), "3/3");
    EXPECT_NE(analyzer.OutputText().find("0. Level: "), std::string::npos);

    analyzer.CloseLevelAnalyzer();
    ASSERT_TRUE(stepUntil([&] { return menuShown == 1; }, 600));
    EXPECT_TRUE(game_test::RunningLevelManager()->WillAutoCreateTheNextLevel());
    // The restored level may need further frames to load after the menu has returned, so this
    // waits again instead of checking at once.
    EXPECT_TRUE(stepUntil([] { return game_test::RunningLevelManager()->IsLevelLoaded(); }, 600));
    engine.Shutdown();
}

}  // namespace
}  // namespace korvel::Plovets::Infrastructure::LevelAnalyzer
