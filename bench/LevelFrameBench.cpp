// A running level of the whole game (started from its first scene) stepped headless, frame by
// frame, with a piece held and dragged back and forth over the grid: every feature's frame,
// the level clock, the drag input, the piece controls, the grid's probe and the drawing of the
// frame. Reports the peak resident memory of the process.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "commons/Persistence/CommonData.h"
#include "commons/Persistence/Persistence.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/UiModule.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "tests/game/support/GameLaunch.h"

namespace {

using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState;

// Peak resident memory of this process in kilobytes (VmHWM), 0 when unknown.
double PeakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
        std::getline(status, key);
    }
    return 0;
}

void BM_RunningLevelFrame(benchmark::State& state) {
    std::random_device random;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("plovets-bench-" + std::to_string(random()));
    std::filesystem::create_directories(data);
    {
        engine::HeadlessPlatform platform;
        korvel::Commons::Persistence store(data);
        // Level_010: timed, so the clock runs each frame too.
        store.SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, 12);
        engine::Engine engine(platform, {data.string(), PLOVETS_DEFAULT_ASSETS_DIR});
        engine.Service<engine::UiModule>();
        game_test::WriteLevelSettings(data / "Settings");
        game_test::StartGame(engine, store, data / "Settings");
        auto started = [] {
            auto* manager = game_test::RunningLevelManager();
            return manager != nullptr && manager->State() == LevelState::Started &&
                   game_test::LaunchScreenClosed();
        };
        for (int frame = 0; frame < 300 && !started(); ++frame)
            engine.Step();
        if (!started()) {
            state.SkipWithError("the level did not start");
            return;
        }
        auto& manager = *game_test::RunningLevelManager();
        auto& pieces = *manager.GetStageController().PlovetController().PlovetsInLevel();
        if (pieces.empty()) {
            state.SkipWithError("the level did not start");
            return;
        }
        auto* square = pieces.front()->BlockPieceAt(0, 0);
        engine::Vector3 press = pieces.front()->transform().position();
        if (square != nullptr)
            press = square->transform().position();
        auto pointer = [&](engine::PlatformPointerEvent::Type type, engine::Vector3 world) {
            const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
            platform.QueuePointer(
                {type, screen.x, static_cast<float>(platform.ScreenHeight()) - screen.y, 0});
        };
        pointer(engine::PlatformPointerEvent::Type::Down, press);
        engine.Step();

        int frame = 0;
        for (auto _ : state) {
            // Up and down between the staging area and the grid, a little every frame.
            const float lift = 3.0f * (1.0f - std::cos(static_cast<float>(frame) * 0.05f));
            pointer(engine::PlatformPointerEvent::Type::Move,
                    press + engine::Vector3{0.0f, lift, 0.0f});
            engine.Step();
            ++frame;
            // Keep the clock from running out mid-run, away from the whole seconds at which it
            // writes the save file (that write is the save store's cost, measured apart).
            manager.GetStageController().TimeController().SetRemainingTime(58.5f);
        }
        state.counters["peak_rss_MB"] = PeakResidentKilobytes() / 1024.0;
        engine.Shutdown();
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
}
BENCHMARK(BM_RunningLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
