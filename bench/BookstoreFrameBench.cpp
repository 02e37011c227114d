// A headless frame of the bookstore as a player who has built everything sees it: the
// shipped layout with every section finished and every item placed. BM_BookstoreDraw is
// the bookstore's share of a frame (the scene walked into tilted boxes, their faces put in
// painter's order and sorted into the draw list); BM_BookstoreEngineFrame is a whole
// engine frame of the bookstore scene (updates, the drawer and the frame's draw list).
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

namespace {

namespace Blueprint = korvel::Plovets::Metagame::Blueprint;
namespace Plugin = korvel::Commons::MetaGame::Blueprint;

// Every section built; the items stand shown as the scene makes them.
void BuildEverything() {
    const auto layout = Blueprint::BookstoreLayoutLoader::ReadFile(
        std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" / "BookstoreLayout.json");
    Blueprint::BookstoreScene::Build(*layout);
    for (auto* section : engine::Object::FindObjectsOfType<Plugin::SectionController>()) {
        section->SetStateTo(Plugin::SectionStates::Unlocked, true);
    }
}

void BM_BookstoreDraw(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform);
    BuildEverything();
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
BENCHMARK(BM_BookstoreDraw)->Unit(benchmark::kMicrosecond);

void BM_BookstoreEngineFrame(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform);
    engine.Service<engine::UiModule>();
    BuildEverything();
    engine.Step();
    for (auto _ : state) {
        engine.Step();
    }
    state.counters["items"] = static_cast<double>(engine.frame().Size());
    engine.Shutdown();
}
BENCHMARK(BM_BookstoreEngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
