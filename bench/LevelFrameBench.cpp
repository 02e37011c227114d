// A running level of the whole game (started from its first scene) stepped headless, frame by
// frame, with a piece held and dragged back and forth over the grid: every feature's frame,
// the level clock, the drag input, the piece controls, the grid's probe and the drawing of the
// frame. Reports the peak resident memory of the process. Two more shapes of the same frame
// show how it grows: with the grid's size (generated square levels of 5x5 to 12x12), and with
// objects that do nothing and with closed panels (a frame must not cost more for either).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "commons/Persistence/CommonData.h"
#include "commons/Persistence/Persistence.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiModule.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "bench/LevelPointer.h"
#include "tests/game/support/GameLaunch.h"

namespace {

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

// A copy of the shipped levels whose first level after the tutorials is an untimed square
// grid of `size` x `size`: letter rows between obstacle rows, with three three-letter gaps
// and the three pieces that fill them.
std::filesystem::path WriteSquareLevel(const std::filesystem::path& folder, int size) {
    const std::filesystem::path levels = folder / "Levels";
    std::filesystem::copy(std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Levels", levels,
                          std::filesystem::copy_options::recursive);
    const std::string name = "Square_" + std::to_string(size);
    nlohmann::json rows = nlohmann::json::array();
    for (int y = 0; y < size; ++y) {
        nlohmann::json cells = nlohmann::json::array();
        for (int x = 0; x < size; ++x) {
            const bool gap = y % 2 == 0 && y <= 4 && x < 3;
            cells.push_back(gap ? "Blank" : y % 2 == 1 ? "Obstacle" : "E");
        }
        rows.push_back({{"rowGridElements", cells}});
    }
    nlohmann::json pieces = nlohmann::json::array();
    const char* words[] = {"CAT", "DOG", "SUN"};
    for (int i = 0; i < 3; ++i) {
        const std::string word = words[i];
        nlohmann::json letters = nlohmann::json::array();
        for (char c : word)
            letters.push_back(std::string(1, c));
        pieces.push_back({{"rowDataArray", {{{"rowGridElements", letters}}}},
                          {"correctPositions", {{{"x", 0}, {"y", 2 * i}}}}});
    }
    const nlohmann::json level = {
        {"levelName", name},
        {"difficulty", "Easy"},
        {"tutorialID", ""},
        {"appVersion", ""},
        {"phaseData",
         {{{"phaseGridData", {{"rowDataArray", rows}}}, {"blockDataArray", pieces}}}}};
    std::ofstream(levels / "Standard" / (name + ".json")) << level.dump();
    const nlohmann::json order = {
        {"levelNamesInOrder", {"Tutorial_01", "Tutorial_02", "Tutorial_03", name}}};
    std::ofstream(levels / "LevelOrderContainer.json") << order.dump();
    return levels;
}

// Plain objects with a component that has no frame callbacks, as decoration and markers are.
class Idle final : public engine::Component {};

struct FrameShape {
    int gridSize = 0;      // 0: the shipped Level_010 (timed); else a generated square grid
    int idleObjects = 0;   // objects added once the level runs
    int hiddenPanels = 0;  // closed panels (a picture, a label, a button) on a canvas of their own
};

// Panels as a closed popup leaves them: built, with their pictures, labels and buttons, and
// switched off.
void AddHiddenPanels(int count) {
    if (count == 0)
        return;
    engine::GameObject& canvas =
        engine::UiFactory::CreateCanvas("HiddenPanels", engine::Vector2(720, 1280));
    for (int i = 0; i < count; ++i) {
        engine::Image& panel = engine::UiFactory::CreateImage(
            "Panel", canvas.transform(), engine::Vector2(600, 400), engine::Color::white());
        engine::UiFactory::CreateText("Title", panel.transform(), "Panel " + std::to_string(i),
                                      32, engine::Color::black());
        engine::UiFactory::CreateButton("Close", panel.transform(), engine::Vector2(120, 60),
                                        "Close");
        panel.gameObject().SetActive(false);
    }
}

void RunLevelFrames(benchmark::State& state, FrameShape shape) {
    std::random_device random;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("plovets-bench-" + std::to_string(random()));
    std::filesystem::create_directories(data);
    {
        engine::HeadlessPlatform platform;
        korvel::Commons::Persistence store(data);
        const bool shipped = shape.gridSize == 0;
        // Level_010 is timed, so the clock runs each frame too; the generated level comes
        // straight after the tutorials.
        store.SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, shipped ? 12 : 3);
        engine::Engine engine(platform, {data.string(), PLOVETS_DEFAULT_ASSETS_DIR});
        engine.Service<engine::UiModule>();
        game_test::WriteLevelSettings(data / "Settings");
        // The session tracker writes the save file every few seconds of play; that write is
        // the save store's cost (see bench_save_store.cpp), so it is moved out of the run.
        {
            const std::filesystem::path tracker =
                data / "Settings" / "ActivityTrackerSystemParameters.json";
            auto tracking = engine::JsonSettingsReader::ParseFile(tracker);
            tracking["sessionTrackingInterval"] = 1.0e9;
            std::ofstream(tracker) << tracking.dump(2);
        }
        game_test::LaunchOptions launch;
        if (!shipped)
            launch.levelsFolder = WriteSquareLevel(data, shape.gridSize);
        game_test::StartGame(engine, store, data / "Settings", launch);
        if (!bench_support::WaitForRunningLevel(engine)) {
            state.SkipWithError("the level did not start");
            return;
        }
        auto& manager = *game_test::RunningLevelManager();
        auto& pieces = *manager.GetStageController().PlovetController().PlovetsInLevel();
        if (pieces.empty()) {
            state.SkipWithError("the level did not start");
            return;
        }
        for (int i = 0; i < shape.idleObjects; ++i)
            engine::GameObject::Create("Idle").AddComponent<Idle>();
        AddHiddenPanels(shape.hiddenPanels);
        const engine::Vector3 press = bench_support::PressPoint(*pieces.front());
        auto pointer = [&](engine::PlatformPointerEvent::Type type, engine::Vector3 world) {
            bench_support::PointerAt(platform, type, world);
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
            if (shipped)
                manager.GetStageController().TimeController().SetRemainingTime(58.5f);
        }
        state.counters["peak_rss_MB"] = PeakResidentKilobytes() / 1024.0;
        state.counters["objects"] = static_cast<double>(engine.world().objectCount());
        engine.Shutdown();
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
}

void BM_RunningLevelFrame(benchmark::State& state) {
    RunLevelFrames(state, {});
}
BENCHMARK(BM_RunningLevelFrame)->Unit(benchmark::kMicrosecond);

// Grid side 5 to 12: the frame should grow with the cells drawn, no faster.
void BM_RunningLevelFrameByGridSize(benchmark::State& state) {
    RunLevelFrames(state, {static_cast<int>(state.range(0)), 0});
}
BENCHMARK(BM_RunningLevelFrameByGridSize)->DenseRange(5, 12, 1)->Unit(benchmark::kMicrosecond);

// The shipped level with 0 to 10,000 objects that do nothing: the frame should stay flat.
void BM_RunningLevelFrameWithIdleObjects(benchmark::State& state) {
    RunLevelFrames(state, {0, static_cast<int>(state.range(0))});
}
BENCHMARK(BM_RunningLevelFrameWithIdleObjects)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

// The shipped level with 0 to 16,000 closed panels: hidden UI should cost a frame nothing.
void BM_RunningLevelFrameWithHiddenPanels(benchmark::State& state) {
    RunLevelFrames(state, {0, 0, static_cast<int>(state.range(0))});
}
BENCHMARK(BM_RunningLevelFrameWithHiddenPanels)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(16000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
