// A headless frame of a tilted scene of about 200 flat-shaded boxes (a floor,
// rows of shelves of several heights with crates between them): the faces
// worked out, put in painter's order and sorted into the draw list, and the
// same frame painted off screen at 720x1280 by the software renderer.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/platform/sdl/SoftwareScreenshot.h"
#include "engine/render/TiltedBoxes.h"

namespace {

using engine::DrawColor;
using engine::TiltedBox;
using engine::Vector3;

std::vector<TiltedBox> Scene() {
    std::vector<TiltedBox> boxes;
    boxes.push_back({Vector3(-8, -8, -0.2f), Vector3(16, 16, 0.2f), DrawColor{170, 150, 120, 255}});
    for (int row = 0; row < 11; ++row) {
        for (int column = 0; column < 9; ++column) {
            const float x = -7.0f + static_cast<float>(column) * 1.6f;
            const float y = -7.0f + static_cast<float>(row) * 1.4f;
            const float height = 1.0f + static_cast<float>((row * 7 + column * 3) % 4) * 0.7f;
            boxes.push_back({Vector3(x, y, 0), Vector3(1.2f, 0.5f, height),
                             DrawColor{120, 80, 50, 255}});
            boxes.push_back({Vector3(x + 0.3f, y + 0.7f, 0), Vector3(0.5f, 0.4f, 0.4f),
                             DrawColor{200, 60, 50, 255}});
        }
    }
    return boxes;  // 199
}

engine::DrawList Frame(const std::vector<TiltedBox>& boxes) {
    const engine::TiltedView view({360, 700}, 36, 35, 35);
    engine::DrawList list;
    engine::TiltedBoxes::Append(list, engine::DrawSortKey{}, view, boxes);
    list.Sort();
    return list;
}

void BM_TiltedBoxesFrame(benchmark::State& state) {
    const auto boxes = Scene();
    std::size_t quads = 0;
    for (auto _ : state) {
        const engine::DrawList list = Frame(boxes);
        quads = list.Size();
        benchmark::DoNotOptimize(quads);
    }
    state.counters["boxes"] = static_cast<double>(boxes.size());
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_TiltedBoxesFrame)->Unit(benchmark::kMicrosecond);

void BM_TiltedBoxesFramePainted(benchmark::State& state) {
    const auto boxes = Scene();
    for (auto _ : state) {
        const engine::DrawList list = Frame(boxes);
        benchmark::DoNotOptimize(engine::SoftwareScreenshot::Render(list, 720, 1280));
    }
    state.counters["boxes"] = static_cast<double>(boxes.size());
}
BENCHMARK(BM_TiltedBoxesFramePainted)->Unit(benchmark::kMillisecond);

}  // namespace
