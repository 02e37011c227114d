// One-shot signals, lazily created singletons and conditional callbacks.
#include <gtest/gtest.h>

#include "commons/ConditionalExecution/ConditionalExecutionRegistry.h"
#include "commons/Signals/Signal.h"
#include "commons/Singletons/GenericSingleton.h"

namespace korvel::Commons {
namespace {

// Checks three small tools without an engine scene: a signal that drops its listeners once they
// have heard an invoke, a singleton built on request, and a registry that runs a callback when its
// condition holds. The callbacks write to locals captured by reference, which record how often and
// in what order they ran.
TEST(SignalTest, EachListenerHearsOneInvokeIncludingLateAdditions) {
    Signals::Signal<int> signal;
    std::vector<std::string> heard;
    signal.AddListener([&](const int& v) {
        heard.push_back("a" + std::to_string(v));
        // A listener added during an invoke must wait for the next one, so this one misses 1 and
        // hears 2.
        signal.AddListener([&](const int& w) { heard.push_back("late" + std::to_string(w)); });
    });
    const auto removed = signal.AddListener([&](const int&) { heard.push_back("removed"); });
    signal.AddListener([&](const int& v) { heard.push_back("b" + std::to_string(v)); });
    signal.RemoveListener(removed);
    signal.Invoke(1);
    signal.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "late1"}));
    // The second invoke no longer has the first listener to add another late one, so nothing is
    // left.
    EXPECT_EQ(signal.Count(), 0u);
}

class Counter final : public Singletons::GenericSingleton<Counter> {
public:
    int initializations = 0;

private:
    // The base builds the instance and needs this to reach the private constructor, which keeps
    // other code from making a second one.
    friend class Singletons::GenericSingleton<Counter>;
    Counter() = default;
    void Initialize() override { ++initializations; }
};

TEST(GenericSingletonTest, CreatesAndInitializesOnce) {
    Counter& first = Counter::Instance();
    Counter& second = Counter::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.initializations, 1);
}

TEST(ConditionalExecutionTest, RunsOnceWhenTheConditionHoldsInItsOwnStep) {
    using ConditionalExecution::ConditionalExecutor;
    ConditionalExecution::ConditionalExecutionRegistry registry;
    bool ready = false;
    int frameRuns = 0, fixedRuns = 0;
    registry.Schedule(std::make_shared<ConditionalExecutor>(
        [&] { ++frameRuns; }, [&] { return ready; }, ConditionalExecutor::Frame));
    registry.Schedule(std::make_shared<ConditionalExecutor>(
        [&] { ++fixedRuns; }, [&] { return ready; }, ConditionalExecutor::FixedStep));
    registry.UpdateFrame();
    ready = true;
    // The condition is read again at each update: the earlier call left the executor queued, this
    // one runs it, and the next finds nothing to run.
    registry.UpdateFrame();
    registry.UpdateFrame();
    EXPECT_EQ(frameRuns, 1);
    EXPECT_EQ(fixedRuns, 0);
    registry.UpdateFixFrame();
    EXPECT_EQ(fixedRuns, 1);

    auto never = std::make_shared<ConditionalExecutor>(
        nullptr, [] { return false; }, 1);
    try {
        // This executor was never scheduled, and cancelling it is an error, not a silent no-op.
        registry.Cancel(never);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(),
                     "Unable to cancel, Conditional executor is not scheduled to begin with.");
    }
    EXPECT_THROW(registry.Schedule(std::make_shared<ConditionalExecutor>(nullptr, nullptr, 2)),
                 std::out_of_range);
}

}  // namespace
}  // namespace korvel::Commons
