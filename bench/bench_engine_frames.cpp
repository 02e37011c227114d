// Cost of one engine frame with 10,000 objects, each with one updating
// component, over 1,000 headless frames (one benchmark iteration per frame).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 90.0f * engine::Time::deltaTime(); }
};

void BM_EngineFrame10kObjects(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform);
    constexpr int kObjects = 10000;
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject::Create("Spinner").AddComponent<Spinner>();
    }
    for (auto _ : state) {
        engine.Step();
    }
    state.counters["objects"] = kObjects;
    state.counters["frames"] = static_cast<double>(state.iterations());
    engine.Shutdown();
}
BENCHMARK(BM_EngineFrame10kObjects)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
