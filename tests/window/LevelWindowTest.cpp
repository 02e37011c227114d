// The game in a real SDL window, started from its first scene: a piece dragged with real mouse
// events (press on the piece, moves with the button held, release over its place) lands on
// the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "commons/Persistence/CommonData.h"
#include "commons/Persistence/Persistence.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/sdl/SdlMouseInjector.h"
#include "engine/platform/sdl/SdlWindowPlatform.h"
#include "engine/ui/UiModule.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/LevelSystems/Grid/BlockPlacer.h"
#include "game/CoreGameplay/LevelSystems/Grid/CurrentGridState.h"
#include "tests/game/support/GameLaunch.h"

namespace {

using korvel::Plovets::CoreGameplay::LevelSystems::Blocks::Plovet;
using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState;

// Plays the first level through the window with injected mouse events. A temporary folder holds
// the save data and level settings, the game is started from them, and frames are stepped until
// the level runs. The test then works out in world units how far the pointer must travel to bring
// the first piece to its correct place, converts each point to window pixels, and sends press,
// drags and release with engine steps between them.
constexpr int kWidth = 360;
constexpr int kHeight = 640;

TEST(LevelWindowTest, APieceDraggedWithTheMouseIsPlacedOnTheGrid) {
    std::random_device random;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("plovets-window-" + std::to_string(random()));
    std::filesystem::create_directories(data);
    {
        // The store, window and engine live in this inner block, so they are destroyed, in reverse
        // order, before the folder is removed.
        korvel::Commons::Persistence store(data);
        store.SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, 0);
        engine::SdlWindowPlatform window(
            engine::SdlWindowOptions{"Plovets level", kWidth, kHeight});
        engine::Engine engine(window, {data.string(), PLOVETS_DEFAULT_ASSETS_DIR});
        engine.Service<engine::UiModule>();
        game_test::WriteLevelSettings(data / "Settings");
        game_test::StartGame(engine, store, data / "Settings");
        // The level manager may not exist during the first frames, so null counts as not started
        // yet.
        auto started = [] {
            auto* manager = game_test::RunningLevelManager();
            return manager != nullptr && manager->State() == LevelState::Started &&
                   game_test::LaunchScreenClosed();
        };
        // Stops as soon as the level runs; the limit of 300 frames turns a start that hangs into a
        // failed assertion.
        for (int frame = 0; frame < 300 && !started(); ++frame)
            engine.Step();
        ASSERT_TRUE(started());
        auto& manager = *game_test::RunningLevelManager();
        auto& stage = manager.GetStageController();
        ASSERT_FALSE(stage.PlovetController().PlovetsInLevel()->empty());
        Plovet& plovet = *stage.PlovetController().PlovetsInLevel()->front();

        engine::Vector3 press;
        // Each square found overwrites the last, so the press lands on the one with the highest y,
        // and the highest x in that row. Empty cells give null and are skipped.
        for (int y = 0; y < plovet.Height(); ++y) {
            for (int x = 0; x < plovet.Width(); ++x) {
                if (auto* square = plovet.BlockPieceAt(x, y))
                    press = square->transform().position();
            }
        }
        const auto correct = plovet.CorrectPositions().front();
        const engine::Vector3 goal =
            stage.Grid().Placer()->GetWorldPositionByGridIndices(correct.x, correct.y);
        const engine::Vector3 start = plovet.transform().position();
        // The held piece follows sideways one to one, upwards 1.3 times, 0.5 above the press.
        const engine::Vector3 travel{goal.x - start.x, (goal.y - (press.y + 0.5f)) / 1.3f, 0.0f};
        auto pixel = [](engine::Vector3 world) {
            const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
            // Screen points count y from the bottom and mouse events from the top, so a screen y
            // of 100 becomes 540.
            return std::pair{static_cast<int>(std::lround(screen.x)),
                             kHeight - static_cast<int>(std::lround(screen.y))};
        };

        auto [px, py] = pixel(press);
        engine::SdlMouseInjector::Press(window, px, py);
        engine.Step();
        // Keeps each drag to 0.3 world units or less: a travel of 5 takes 17 steps. At least one
        // step keeps the division in the loop valid.
        const int steps = std::max(1, static_cast<int>(std::ceil(travel.magnitude() / 0.3f)));
        for (int i = 1; i <= steps; ++i) {
            auto [mx, my] =
                pixel(press + travel * (static_cast<float>(i) / static_cast<float>(steps)));
            engine::SdlMouseInjector::Drag(window, mx, my);
            engine.Step();
        }
        for (int frame = 0; frame < 30; ++frame)
            engine.Step();
        // The same point as the last drag, where i / steps is 1.
        auto [rx, ry] = pixel(press + travel);
        engine::SdlMouseInjector::Release(window, rx, ry);
        engine.Step();
        engine.Step();

        // The one-piece first level is won by that placement.
        EXPECT_TRUE(plovet.IsInCorrectPlace());
        EXPECT_EQ(plovet.PlacedIndex(), correct);
        EXPECT_EQ(manager.State(), LevelState::Success);
        engine.Shutdown();
    }
    // With an error code the removal reports failure without throwing, so a leftover folder does
    // not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
}

}  // namespace
