// Cost of the spline library: sampling a path of ten curves (about 40 units,
// 4,000 samples) and looking points up by distance along it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "commons/spline/BezierSpline.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace {

using korvel::Commons::Utility::Spline::BezierControlPointMode;
using korvel::Commons::Utility::Spline::BezierData;
using korvel::Commons::Utility::Spline::BezierSpline;

// A winding path of ten curves through the x-z plane.
std::shared_ptr<BezierData> WindingPath() {
    std::vector<engine::Vector3> points;
    // Ten cubic curves that share their end points need 10 * 3 + 1 = 31 points, hence the
    // inclusive bound. x runs from 0 to 39 while z swings between -2 and 2; i = 10 gives x = 13
    // and z = 2 * sin(7), about 1.31.
    for (int i = 0; i <= 30; ++i) {
        const float x = static_cast<float>(i) * 1.3f;
        points.emplace_back(x, 0.0f, 2.0f * std::sin(static_cast<float>(i) * 0.7f));
    }
    auto data = std::make_shared<BezierData>();
    // The 11 modes match the 10 + 1 curve ends, not the 31 points; changing the number of curves
    // means changing both counts.
    data->GetFrom(points, std::vector<BezierControlPointMode>(11, BezierControlPointMode::Free),
                  false, engine::Vector3(0, 1, 0));
    return data;
}

void BM_SplineSampling(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform);
    auto& spline = engine::GameObject::Create("Path").AddComponent<BezierSpline>();
    spline.SetData(WindingPath());
    for (auto _ : state) {
        // The update is inside the loop because sampling is what is timed here; the data itself is
        // set once, before it.
        spline.UpdateSpline();
        benchmark::DoNotOptimize(spline.Length());
    }
    state.counters["samples"] = static_cast<double>(spline.RenderedPoints.size());
    state.counters["length"] = spline.Length();
}
BENCHMARK(BM_SplineSampling)->Unit(benchmark::kMicrosecond);

void BM_SplinePointAtDistance(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform);
    auto& spline = engine::GameObject::Create("Path").AddComponent<BezierSpline>();
    spline.SetData(WindingPath());
    // The path is sampled once, untimed, so that the loop measures the lookup alone and Length()
    // is ready for the wrap below.
    spline.UpdateSpline();
    float distance = 0.0f;
    for (auto _ : state) {
        // Moves the query along the path so that successive lookups differ, and wraps it at the
        // end: on a length of 40, 39.9 + 0.731 = 40.631 becomes 0.631. The length must not be
        // zero, since fmod would then give NaN.
        distance = std::fmod(distance + 0.731f, spline.Length());
        benchmark::DoNotOptimize(spline.GetPointAtDistance(distance, BezierSpline::Space::World));
    }
}
BENCHMARK(BM_SplinePointAtDistance);

}  // namespace
