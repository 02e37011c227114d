// A headless frame of the bookstore as a player who has built everything sees it: the
// shipped layout with every section finished and every item placed. BM_BookstoreDraw is
// the bookstore's share of a frame (the scene walked into tilted boxes, their faces put in
// painter's order and sorted into the draw list); BM_BookstoreEngineFrame is a whole
// engine frame of the bookstore scene (updates, the drawer and the frame's draw list).
// The ...WithCharacters runs add the shipped roaming characters, awake and walking.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "commons/metagame/blueprint/SectionController.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/DrawList.h"
#include "engine/render/TiltedBoxRenderer.h"
#include "engine/ui/UiModule.h"
#include "game/Metagame/Blueprint/BookstoreDrawer.h"
#include "game/Metagame/Blueprint/BookstoreLayoutLoader.h"
#include "game/Metagame/Blueprint/BookstoreScene.h"
#include "game/Metagame/Roaming/RoamingCharactersLoader.h"
#include "game/Metagame/Roaming/RoamingEntity.h"

namespace {

namespace Blueprint = korvel::Plovets::Metagame::Blueprint;
namespace Plugin = korvel::Commons::MetaGame::Blueprint;

// Every section built; the items stand shown as the scene makes them.
void BuildEverything(bool withCharacters = false) {
    const auto settings = std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings";
    const auto layout = Blueprint::BookstoreLayoutLoader::ReadFile(settings / "BookstoreLayout.json");
    const auto characters = korvel::Plovets::Metagame::Roaming::RoamingCharactersLoader::ReadFile(
        settings / "BookstoreCharacters.json", *layout);
    Blueprint::BookstoreScene::Build(*layout, withCharacters ? characters.get() : nullptr);
    for (auto* character :
         engine::Object::FindObjectsOfType<korvel::Plovets::Metagame::Roaming::RoamingEntity>(true)) {
        character->Initialize();
    }
    for (auto* section : engine::Object::FindObjectsOfType<Plugin::SectionController>()) {
        section->SetStateTo(Plugin::SectionStates::Unlocked, true);
    }
}

void DrawFrames(benchmark::State& state, bool withCharacters) {
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform);
    BuildEverything(withCharacters);
    engine.Step();
    auto& drawer = *engine::Object::FindObjectOfType<Blueprint::BookstoreDrawer>();
    auto& renderer = *engine::Object::FindObjectOfType<engine::TiltedBoxRenderer>();
    engine::DrawList list;
    for (auto _ : state) {
        list.Clear();
        drawer.Refresh();
        renderer.AppendDraw(list);
        list.Sort();
        benchmark::DoNotOptimize(list.Size());
    }
    state.counters["boxes"] = static_cast<double>(renderer.boxes().size());
    state.counters["quads"] = static_cast<double>(list.Size());
    engine.Shutdown();
}
void BM_BookstoreDraw(benchmark::State& state) { DrawFrames(state, false); }
void BM_BookstoreDrawWithCharacters(benchmark::State& state) { DrawFrames(state, true); }
BENCHMARK(BM_BookstoreDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BookstoreDrawWithCharacters)->Unit(benchmark::kMicrosecond);

void EngineFrames(benchmark::State& state, bool withCharacters) {
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform);
    engine.Service<engine::UiModule>();
    BuildEverything(withCharacters);
    engine.Step();
    for (auto _ : state) {
        engine.Step();
    }
    state.counters["items"] = static_cast<double>(engine.frame().Size());
    engine.Shutdown();
}
void BM_BookstoreEngineFrame(benchmark::State& state) { EngineFrames(state, false); }
void BM_BookstoreEngineFrameWithCharacters(benchmark::State& state) { EngineFrames(state, true); }
BENCHMARK(BM_BookstoreEngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BookstoreEngineFrameWithCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace
