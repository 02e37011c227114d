// Building a UI frame (layout, draw list) for a screen of controls and
// painting it with the software renderer, the cost a headless screenshot has.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SoftwareScreenshot.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

// A panel with a button, a slider, a toggle and a 40-row list.
void BuildScreen() {
    // The canvas size and the 720x1280 screen used below have the same 9:16 shape, a ratio of two
    // thirds on both axes.
    GameObject& canvas = UiFactory::CreateCanvas("Canvas", Vector2(1080, 1920));
    Image& panel = UiFactory::CreateRoundedImage("Panel", canvas.transform(), Vector2(900, 1600),
                                                 Color::white(), 0.05f, true);
    UiFactory::CreateButton("Button", panel.transform(), Vector2(600, 120), "Play");
    UiFactory::CreateSlider("Slider", panel.transform(), Vector2(600, 60));
    UiFactory::CreateToggle("Toggle", panel.transform(), Vector2(600, 70), "Sound");
    ScrollRect& list = UiFactory::CreateScrollView("List", panel.transform(), Vector2(800, 900));
    for (int i = 0; i < 40; ++i) {
        // The row is created with no size of its own; the layout element below states the height
        // it wants. Forty rows of 90 ask for 3,600 units in a view 900 high, so most of the list
        // lies outside the view.
        Image& row = UiFactory::CreateRoundedImage("Row", *list.content(), Vector2::zero(),
                                                   Color::gray(), 0.2f);
        row.gameObject().AddComponent<LayoutElement>().SetPreferredHeight(90);
        // The bold and size tags give each row mixed styles, so the text work covers more than
        // plain strings.
        UiFactory::CreateText("Text", row.transform(),
                              "Row <b>" + std::to_string(i) + "</b> <size=70%>of 40</size>", 36,
                              Color::black());
    }
}

void BM_UiLayoutAndDrawList(benchmark::State& state) {
    HeadlessPlatform platform(720, 1280);
    Engine engine(platform);
    BuildScreen();
    const Vector2 screen(720, 1280);
    std::size_t items = 0;
    for (auto _ : state) {
        // A new list for every iteration keeps items from piling up, so the count is that of one
        // frame; its allocations are part of the measured cost.
        DrawList list;
        // Layout comes first because the draw items are made from the rectangles it works out. The
        // sort then puts them in paint order.
        UiSystem::Layout(screen);
        UiSystem::AppendDraw(list, screen);
        list.Sort();
        items = list.Size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_UiLayoutAndDrawList)->Unit(benchmark::kMicrosecond);

void BM_SoftwarePaint(benchmark::State& state) {
    HeadlessPlatform platform(720, 1280);
    Engine engine(platform);
    BuildScreen();
    // The list is built and sorted once, outside the loop, so only painting is timed and every
    // iteration paints the same picture.
    DrawList list;
    UiSystem::Layout(Vector2(720, 1280));
    UiSystem::AppendDraw(list, Vector2(720, 1280));
    list.Sort();
    for (auto _ : state) {
        // The render size repeats the size used for the layout; change them together, or the
        // picture no longer matches the area it was laid out for.
        benchmark::DoNotOptimize(SoftwareScreenshot::Render(list, 720, 1280));
    }
}
BENCHMARK(BM_SoftwarePaint)->Unit(benchmark::kMillisecond);

}  // namespace
