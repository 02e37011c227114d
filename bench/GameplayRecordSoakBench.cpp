// A long soak of one stage of the whole game (started from its first scene), played headless
// with the player's pointer: 200,000 frames in which a piece is picked up and let go over the
// staging area again and again, so that every move adds to the stage's gameplay recording and
// asks for a write of the save file. Reports the time per frame in the first and the last
// quarter of the run (they should match), the save file's size at the end and the records the
// recording holds. The argument is the recording's limit: the shipped one, and one so large
// that nothing is ever dropped, for comparison.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "commons/Persistence/CommonData.h"
#include "commons/Persistence/Persistence.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "engine/ui/UiModule.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"
#include "bench/LevelPointer.h"
#include "tests/game/support/GameLaunch.h"
#include "tests/game/support/SettingsPatch.h"

namespace {

constexpr int kFrames = 200000;
constexpr int kQuarter = kFrames / 4;
// One move every this many frames: down, lifted for a few frames, let go where it was.
constexpr int kMoveFrames = 8;

void BM_OneStageSoak(benchmark::State& state) {
    const long long limit = state.range(0);
    std::random_device random;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("plovets-soak-" + std::to_string(random()));
    std::filesystem::create_directories(data);
    {
        engine::HeadlessPlatform platform;
        korvel::Commons::Persistence store(data);
        // Level_010: a shipped level past the tutorials (its clock is held, below).
        store.SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, 12);
        engine::Engine engine(platform, {data.string(), PLOVETS_DEFAULT_ASSETS_DIR});
        engine.Service<engine::UiModule>();
        game_test::WriteLevelSettings(data / "Settings");
        if (limit != 400) {
            // The comparison run: a recording that keeps every action.
            game_test::PatchSettings(data / "Settings" / "PlovetsAnalyticSystemParameters.json",
                                     [limit](nlohmann::json& json) {
                                         json["gameplayRecordLimit"] = limit;
                                     });
        }
        game_test::StartGame(engine, store, data / "Settings", {});
        if (!bench_support::WaitForRunningLevel(engine)) {
            state.SkipWithError("the level did not start");
            return;
        }
        auto& manager = *game_test::RunningLevelManager();
        auto& pieces = *manager.GetStageController().PlovetController().PlovetsInLevel();
        if (pieces.empty()) {
            state.SkipWithError("the level has no pieces");
            return;
        }
        const engine::Vector3 press = bench_support::PressPoint(*pieces.front());
        auto pointer = [&](engine::PlatformPointerEvent::Type type, engine::Vector3 world) {
            bench_support::PointerAt(platform, type, world);
        };
        using Clock = std::chrono::steady_clock;
        double firstQuarter = 0;
        double lastQuarter = 0;
        for (auto _ : state) {
            Clock::time_point quarterStart = Clock::now();
            for (int frame = 0; frame < kFrames; ++frame) {
                switch (frame % kMoveFrames) {
                    case 0:
                        pointer(engine::PlatformPointerEvent::Type::Down, press);
                        break;
                    case 2:
                        pointer(engine::PlatformPointerEvent::Type::Move,
                                press + engine::Vector3{0.0f, 0.5f, 0.0f});
                        break;
                    case 4:
                        pointer(engine::PlatformPointerEvent::Type::Up, press);
                        break;
                    default:
                        break;
                }
                engine.Step();
                // The level's clock is kept from running out, away from the whole seconds at
                // which it writes the save file on its own.
                manager.GetStageController().TimeController().SetRemainingTime(58.5f);
                if ((frame + 1) % kQuarter == 0) {
                    const Clock::time_point now = Clock::now();
                    const double micros =
                        std::chrono::duration<double, std::micro>(now - quarterStart).count() /
                        kQuarter;
                    if (frame + 1 == kQuarter)
                        firstQuarter = micros;
                    lastQuarter = micros;
                    quarterStart = now;
                }
            }
        }
        const auto* records = korvel::Plovets::Init::GameSystems::Infra()
                                  ->GameplayRecorder->ActionRecords();
        state.counters["us_per_frame_first_quarter"] = firstQuarter;
        state.counters["us_per_frame_last_quarter"] = lastQuarter;
        state.counters["save_KB"] =
            static_cast<double>(std::filesystem::file_size(store.FilePath())) / 1024.0;
        state.counters["records"] = records != nullptr ? static_cast<double>(records->size()) : 0;
        engine.Shutdown();
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
}
// 400: the shipped limit; 1,000,000,000: nothing dropped.
BENCHMARK(BM_OneStageSoak)
    ->Arg(400)
    ->Arg(1000000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
