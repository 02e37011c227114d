// Multicast events: order, snapshot semantics during a raise, scoped
// subscriptions and listeners that throw.
#include <gmock/gmock.h>

#include <optional>

#include "engine/core/Event.h"
#include "engine/support/EngineFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Raises events and records which listeners ran. The first test changes the listener list from
// inside a raise, the second lets one listener throw ahead of another, and the third follows a
// scoped subscription through a move, the end of its scope and the destruction of its event.
TEST(EventTest, ChangesDuringARaiseOnlyAffectLaterRaises) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared before the first listener, which captures it by reference; the real token is
    // assigned below, before the first raise.
    EventToken second = 0;
    event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        if (v == 1) {
            event.Unsubscribe(second);  // still called in this raise
            event.Subscribe([&](int w) { calls.push_back("added " + std::to_string(w)); });
        }
    });
    second = event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });

    event.Raise(1);
    EXPECT_THAT(calls, ElementsAre("first 1", "second 1"));
    calls.clear();
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("first 2", "added 2"));
    // The token was already removed during the first raise, so a second removal reports false.
    EXPECT_FALSE(event.Unsubscribe(second));
}

TEST(EventTest, ThrowingListenerIsLoggedAndTheOthersStillRun) {
    testing::LogCapture log;
    Event<> event;
    int after = 0;
    event.Subscribe([] { throw std::runtime_error("listener failed"); });
    event.Subscribe([&] { ++after; });
    event.Raise();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(log.Count(LogType::Exception), 1);
    EXPECT_TRUE(log.Contains("listener failed"));
}

TEST(EventTest, ScopedSubscriptionEndsWithItsScopeAndMayOutliveTheEvent) {
    // Held in an optional so that the event can be destroyed while a subscription to it still
    // exists.
    std::optional<Event<>> event(std::in_place);
    int calls = 0;
    {
        Subscription scoped = event->SubscribeScoped([&] { ++calls; });
        event->Raise();
        // The move hands over the one registration: the next raise adds a single call, and the
        // emptied object does not end the subscription.
        Subscription moved = std::move(scoped);
        EXPECT_TRUE(moved.active());
        event->Raise();
    }
    event->Raise();
    // One call before the move and one after it; the raise after the scope closed adds none.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(event->HasListeners());

    Subscription outlives = event->SubscribeScoped([] {});
    event.reset();
    EXPECT_FALSE(outlives.active());
    outlives.Reset();  // nothing to do, and no crash
}

}  // namespace
}  // namespace engine
