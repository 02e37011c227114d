// Cost of the per-frame motion work: a piece pick among a full board's
// colliders, and one frame of many tweens and routines.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/tween/TweenManager.h"

namespace {

// A 10x10 grid of cells plus 40 staged piece squares, as a level shows.
void BM_PickAmong140Colliders(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform);
    // The cells lie at whole-number positions from (0, 0) to (9, 9), so the circle cast below at
    // (4.3, 4.6) starts well inside the grid.
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            auto& cell = engine::GameObject::Create("Cell");
            cell.transform().SetPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});
            cell.AddComponent<engine::BoxCollider2D>().SetIsTrigger(true);
        }
    }
    for (int i = 0; i < 40; ++i) {
        auto& square = engine::GameObject::Create("Square");
        // The integer division i / 10 picks the row: i = 23 gives x = 3 and y = -2 - 2 = -4. The
        // 40 squares thus fill four rows, from y = -2 down to -5, below the cells.
        square.transform().SetPosition({static_cast<float>(i % 10), -2.0f - i / 10, 0.0f});
        square.AddComponent<engine::BoxCollider2D>();
    }
    // The fixed array is reused by every cast, so the timed loop needs no result buffer of its
    // own, and at most eight hits can be stored.
    std::array<engine::RaycastHit2D, 8> hits;
    int found = 0;
    for (auto _ : state) {
        found = engine::Physics2D::CircleCastNonAlloc({4.3f, 4.6f}, 0.6f, {0.0f, 0.0f}, hits);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = found;
    engine.Shutdown();
}
BENCHMARK(BM_PickAmong140Colliders)->Unit(benchmark::kMicrosecond);

void BM_StepThousandTweens(benchmark::State& state) {
    engine::TweenManager tweens;
    std::array<float, 1000> values{};
    for (float& v : values) {
        // Both lambdas hold a reference to one array element, which stays at its address. A
        // one-second tween spans about 60 steps, so it is set to loop to keep it running however
        // many iterations are timed.
        tweens.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f).SetLoops(-1);
    }
    for (auto _ : state) {
        tweens.Step(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_StepThousandTweens)->Unit(benchmark::kMicrosecond);

// The coroutine keeps the reference, not a copy, so the caller's count must stay alive for as long
// as the routine can resume. At 1/60 s a step, each wait lasts about six steps.
engine::Routine Waiter(int& count) {
    for (;;) {
        co_await engine::WaitForSeconds(0.1f);
        ++count;
    }
}

void BM_StepThousandRoutines(benchmark::State& state) {
    engine::RoutineScheduler scheduler;
    int count = 0;
    for (int i = 0; i < 1000; ++i) {
        scheduler.Start(Waiter(count));
    }
    for (auto _ : state) {
        scheduler.Step(1.0f / 60.0f, 1.0f / 60.0f);
        scheduler.StepEndOfFrame();
    }
    benchmark::DoNotOptimize(count);
}
BENCHMARK(BM_StepThousandRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
