// The game in a real window (run under a display, e.g. `xvfb-run -a -s "-screen 0 1280x1400x24 -noreset"
// build/release/bench/plovets_bench --benchmark_filter=Window`), 720x1280, with either
// renderer: the process CPU time of a frame while a held piece moves every frame and while
// nothing moves, the same for the bookstore with its view panned by a finger or still, and the
// time from opening the window to the first press the board takes. Without a display
// the cases report an error and are skipped.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "commons/Persistence/CommonData.h"
#include "commons/Persistence/Persistence.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/platform/sdl/SdlMouseInjector.h"
#include "engine/platform/sdl/SdlWindowPlatform.h"
#include "engine/ui/UiModule.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Init/GameSystems.h"
#include "game/Metagame/Blueprint/AutoZoomHandler.h"
#include "game/Metagame/Blueprint/BookstoreCamera.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "tests/game/support/GameLaunch.h"

namespace {

using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState;

constexpr int kBookstoreLevelIndex = 20;  // past the level the bookstore opens from
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

engine::SdlRendererChoice RendererOf(const benchmark::State& state) {
    return state.range(0) == 0 ? engine::SdlRendererChoice::Accelerated
                               : engine::SdlRendererChoice::Software;
}

bool LevelStarted() {
    auto* manager = game_test::RunningLevelManager();
    return manager != nullptr && manager->State() == LevelState::Started;
}

// The level is running and the launch screen no longer covers it, so a press reaches a piece.
bool LevelPlayable() {
    return LevelStarted() && game_test::LaunchScreenClosed();
}

// Where a press lifts the piece: its first square, else its middle.
engine::Vector3 PressPoint(korvel::Plovets::CoreGameplay::LevelSystems::Blocks::Plovet& piece) {
    if (auto* square = piece.BlockPieceAt(0, 0))
        return square->transform().position();
    return piece.transform().position();
}

// The window pixel of a world point.
std::pair<int, int> PixelOf(engine::Vector3 world) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    return {static_cast<int>(std::lround(screen.x)),
            kHeight - static_cast<int>(std::lround(screen.y))};
}

struct WindowRun {
    std::filesystem::path data;
    std::unique_ptr<korvel::Commons::Persistence> store;
    std::unique_ptr<engine::SdlWindowPlatform> window;
    std::unique_ptr<engine::Engine> engine;

    // Opens the window and starts the game on its first untimed level; false when no
    // window can be opened.
    double openMilliseconds = 0;  // the window and its renderer, before the game

    bool Open(benchmark::State& state, bool inTheBookstore = false) {
        std::random_device random;
        data = std::filesystem::temp_directory_path() /
               ("plovets-window-bench-" + std::to_string(random()));
        std::filesystem::create_directories(data);
        store = std::make_unique<korvel::Commons::Persistence>(data);
        store->SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex,
                                     inTheBookstore ? kBookstoreLevelIndex : 3);
        try {
            const auto start = std::chrono::steady_clock::now();
            window = std::make_unique<engine::SdlWindowPlatform>(
                engine::SdlWindowOptions{"Plovets bench", kWidth, kHeight, RendererOf(state)});
            openMilliseconds = std::chrono::duration<double, std::milli>(
                                   std::chrono::steady_clock::now() - start)
                                   .count();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return false;
        }
        engine = std::make_unique<engine::Engine>(
            *window, engine::EngineOptions{data.string(), PLOVETS_DEFAULT_ASSETS_DIR});
        engine->Service<engine::UiModule>();
        game_test::WriteLevelSettings(data / "Settings");
        if (inTheBookstore) {
            // The bookstore opens from its shipped level on, as for a player.
            const auto shipped = std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings";
            std::filesystem::copy_file(shipped / "BookstoreParameters.json",
                                       data / "Settings" / "BookstoreParameters.json",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        game_test::StartGame(*engine, *store, data / "Settings");
        return true;
    }
    ~WindowRun() {
        if (engine)
            engine->Shutdown();
        engine.reset();
        window.reset();
        store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
};

// One frame per iteration, with the piece moving (range 1 = 1) or the board still (0).
void BM_WindowFrame(benchmark::State& state) {
    WindowRun run;
    if (!run.Open(state))
        return;
    for (int frame = 0; frame < 600 && !LevelPlayable(); ++frame)
        run.engine->Step();
    if (!LevelPlayable()) {
        state.SkipWithError("the level did not start");
        return;
    }
    auto& pieces = *game_test::RunningLevelManager()
                        ->GetStageController()
                        .PlovetController()
                        .PlovetsInLevel();
    const engine::Vector3 press = PressPoint(*pieces.front());
    auto pixel = [](engine::Vector3 world) { return PixelOf(world); };
    const bool moving = state.range(1) == 1;
    if (moving) {
        auto [x, y] = pixel(press);
        engine::SdlMouseInjector::Press(*run.window, x, y);
    }
    // Let the start-up effects settle, so a still board is really still.
    for (int frame = 0; frame < 120; ++frame)
        run.engine->Step();
    const std::uint64_t presentedBefore = run.window->presentedFrames();
    int frame = 0;
    for (auto _ : state) {
        if (moving) {
            const float lift = 3.0f * (1.0f - std::cos(static_cast<float>(frame) * 0.05f));
            auto [x, y] = pixel(press + engine::Vector3{0.0f, lift, 0.0f});
            engine::SdlMouseInjector::Drag(*run.window, x, y);
        }
        run.engine->Step();
        ++frame;
    }
    const double presented =
        static_cast<double>(run.window->presentedFrames() - presentedBefore) /
        static_cast<double>(state.iterations());
    // A drag that reaches no piece would time still frames under the moving name.
    if (moving && presented < 0.9) {
        state.SkipWithError("the held piece did not move the picture");
        return;
    }
    state.counters["presented"] = presented;
    state.counters["items"] = static_cast<double>(run.engine->frame().Size());
    if (moving) {
        state.counters["repainted"] = static_cast<double>(run.window->repaintedItems());
        state.counters["pixels"] = static_cast<double>(run.window->repaintedPixels());
    }
    state.SetLabel(run.window->rendererName());
}
BENCHMARK(BM_WindowFrame)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->ArgNames({"software", "moving"})
    ->Iterations(300)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The bookstore faded in and back from its opening zoom: the player can drag the view.
bool BookstoreSettled() {
    auto* flow = korvel::Plovets::Init::GameSystems::Flux();
    auto* camera =
        engine::Object::FindObjectOfType<korvel::Plovets::Metagame::Blueprint::BookstoreCamera>();
    return flow != nullptr &&
           flow->GameFlow() == korvel::Plovets::Gameflow::GameFlowState::MetaLoaded &&
           game_test::LaunchScreenClosed() && camera != nullptr && camera->CanDrag() &&
           !camera->AutoZoom()->IsAutoZooming();
}

// One bookstore frame per iteration, with the view panned by a finger every frame (moving 1)
// or left alone (0). presented: the share of frames painted and shown.
void BM_WindowBookstoreFrame(benchmark::State& state) {
    WindowRun run;
    if (!run.Open(state, true))
        return;
    for (int frame = 0; frame < 1200 && !BookstoreSettled(); ++frame)
        run.engine->Step();
    if (!BookstoreSettled()) {
        state.SkipWithError("the bookstore did not settle");
        return;
    }
    const bool moving = state.range(1) == 1;
    constexpr int kX = kWidth / 2;
    constexpr int kY = kHeight / 2;
    if (moving)
        engine::SdlMouseInjector::Press(*run.window, kX, kY);
    // Let the opening effects settle, so a still view is really still.
    for (int frame = 0; frame < 120; ++frame)
        run.engine->Step();
    const std::uint64_t presentedBefore = run.window->presentedFrames();
    int frame = 0;
    for (auto _ : state) {
        if (moving) {
            const float swing = 140.0f * std::sin(static_cast<float>(frame) * 0.05f);
            engine::SdlMouseInjector::Drag(*run.window, kX + static_cast<int>(std::lround(swing)),
                                           kY);
        }
        run.engine->Step();
        ++frame;
    }
    state.counters["presented"] =
        static_cast<double>(run.window->presentedFrames() - presentedBefore) /
        static_cast<double>(state.iterations());
    state.counters["items"] = static_cast<double>(run.engine->frame().Size());
    state.SetLabel(run.window->rendererName());
}
BENCHMARK(BM_WindowBookstoreFrame)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->ArgNames({"software", "moving"})
    ->Iterations(300)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// Wall time from opening the window to the first frame in which a press on a piece reaches
// the board: from the first frame of a running level on, every frame presses the first
// piece (and lets go when the press was taken by something over it, the launch screen or the
// loading cover). The game's main-scene wait is part of it (a setting); window_ms is the time
// to open the window, first_frame_ms the time to the end of the first frame and level_ms the
// time to the first frame of a running level (under whatever still covers it).
void BM_WindowStartToRunningLevel(benchmark::State& state) {
    using korvel::Plovets::CoreGameplay::GameplayEvents;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto since = [&start] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             start)
                .count();
        };
        WindowRun run;
        if (!run.Open(state))
            return;
        bool pickedUp = false;
        auto heard = GameplayEvents::OnPlovetPickedUp.SubscribeScoped(
            [&pickedUp](auto&) { pickedUp = true; });
        double firstFrame = 0;
        double levelRunning = 0;
        int frames = 0;
        std::optional<std::pair<int, int>> pressed;
        for (; frames < 600 && !pickedUp; ++frames) {
            if (pressed) {
                engine::SdlMouseInjector::Release(*run.window, pressed->first, pressed->second);
                pressed.reset();
            } else if (LevelStarted()) {
                if (levelRunning == 0)
                    levelRunning = since();
                auto& pieces = *game_test::RunningLevelManager()
                                    ->GetStageController()
                                    .PlovetController()
                                    .PlovetsInLevel();
                if (!pieces.empty()) {
                    pressed = PixelOf(PressPoint(*pieces.front()));
                    engine::SdlMouseInjector::Press(*run.window, pressed->first, pressed->second);
                }
            }
            run.engine->Step();
            if (frames == 0)
                firstFrame = since();
        }
        const double total = since();
        if (!pickedUp) {
            state.SkipWithError("no press reached the board");
            return;
        }
        state.SetIterationTime(total / 1000.0);
        state.counters["first_frame_ms"] = firstFrame;
        state.counters["level_ms"] = levelRunning;
        state.counters["window_ms"] = run.openMilliseconds;
        state.counters["frames"] = frames;
        state.SetLabel(run.window->rendererName());
    }
}
BENCHMARK(BM_WindowStartToRunningLevel)
    ->DenseRange(0, 1)
    ->ArgName("software")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
