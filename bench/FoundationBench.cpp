// Costs of the foundation's per-frame work: handing pool elements out and
// back, and one timer-service update over many countdowns.
#include <benchmark/benchmark.h>

#include "commons/Pool/Extendable/PureObjectPool.h"
#include "commons/timersystem/TimerSystem.h"
#include "engine/services/FakeDeviceClock.h"

namespace {

using namespace korvel::Commons;

// The hooks are empty so that the measured time is the pool's own bookkeeping, not work done by
// the element.
struct Element final : Pool::Extendable::IPoolable {
    void InitElement() override {}
    void SleepElement() override {}
    void WakeElement() override {}
    void ResetElement() override {}
};

void BM_PoolNextAndRecycle(benchmark::State& state) {
    Pool::Extendable::PureObjectPool<Element> pool({16, 32, 32, true});
    pool.BufferElements();
    for (auto _ : state) {
        auto element = pool.Next();
        // Handing the element back in the same round keeps at most one out, however many
        // iterations run.
        pool.Recycle(element);
        benchmark::DoNotOptimize(element);
    }
}
BENCHMARK(BM_PoolNextAndRecycle);

class Parameters final : public ISystemParameters, public TimerSystem::ITimerSystemParameters {
public:
    int TickPeriod() const override { return 1; }
    bool UseRealTimeForPersistence() const override { return false; }
};

class NoRecords final : public TimerSystem::ITimerSystemPersistenceProvider {
public:
    void Initialize() override {}
    // Each call overwrites the single record and returns a reference to it, so a reference kept
    // from an earlier call then shows the newest id and time.
    TimerSystem::PersistentTimerRecord& CreateOrGetPersistentTimerRecord(
        const std::string& id, const engine::DateTime& now) override {
        record_ = {id, now};
        return record_;
    }
    bool TryToRemovePersistentTimerRecord(const std::string&) override { return false; }
    void Save(bool) override {}

private:
    TimerSystem::PersistentTimerRecord record_;
};

void BM_TimerUpdate(benchmark::State& state) {
    auto clock = std::make_shared<engine::FakeDeviceClock>(
        engine::DateTime::FromParts(2024, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    auto timers = TimerSystem::TimerSystem::Create(std::make_shared<Parameters>(),
                                                   std::make_shared<NoRecords>(), clock, 0.0);
    for (int i = 0; i < state.range(0); ++i) {
        // At 1/60 per update, a countdown of 1e9 takes about 60 billion updates to run out, so the
        // loop measures ticking and not completion.
        timers->RegisterTimer(
            1e9f, nullptr, [](const std::string&, float) {}, [](const std::string&, float) {});
    }
    // A double, because a float sum would stop growing at 524288, where 1/60 is less than half the
    // step to the next float.
    double real = 0.0;
    int frame = 0;
    for (auto _ : state) {
        real += 1.0 / 60.0;
        timers->Update({1.0f / 60.0f, real, ++frame});
    }
    // Counts one item per timer per update: 1,000 iterations over 100 timers give 100,000, which
    // makes the two sizes comparable per countdown.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TimerUpdate)->Arg(10)->Arg(100);

}  // namespace
