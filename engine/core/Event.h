// A multicast event in the C# manner: listeners subscribe and get a token,
// raising calls them in subscription order over a snapshot taken when the
// raise begins (so listeners added or removed during a raise only affect
// later raises), and a listener that throws is logged without stopping the
// others.
//
//   engine::Event<int> onChanged;
//   auto token = onChanged.Subscribe([](int v) { ... });
//   engine::Subscription keep = onChanged.SubscribeScoped(...);  // unsubscribes on destruction
//   onChanged.Raise(3);
//   onChanged.Unsubscribe(token);
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identifies one subscription of one event; 0 is never issued.
using EventToken = std::uint64_t;

namespace detail {

// Logs an exception thrown by an event listener (implemented beside Debug,
// which this header cannot include).
void ReportListenerException(std::exception_ptr error);

// The part of an event a Subscription can reach without knowing its type.
class EventStateBase {
public:
    virtual ~EventStateBase() = default;
    virtual void Remove(EventToken token) = 0;
};

}  // namespace detail

// Removes one listener when it goes out of scope. Movable, not copyable; safe
// to outlive the event.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventStateBase> state, EventToken token)
        : state_(std::move(state)), token_(token) {}
    Subscription(Subscription&& other) noexcept
        : state_(std::move(other.state_)), token_(std::exchange(other.token_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            state_ = std::move(other.state_);
            token_ = std::exchange(other.token_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Unsubscribes now (nothing if already done or the event is gone).
    void Reset() {
        if (token_ != 0) {
            if (auto state = state_.lock()) {
                state->Remove(token_);
            }
            token_ = 0;
        }
        state_.reset();
    }
    bool active() const { return token_ != 0 && !state_.expired(); }

private:
    std::weak_ptr<detail::EventStateBase> state_;
    EventToken token_ = 0;
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(Listener listener) {
        EventToken token = ++state_->nextToken;
        state_->entries.push_back({token, std::make_shared<Listener>(std::move(listener))});
        return token;
    }
    // As Subscribe, with a guard object that unsubscribes when destroyed.
    [[nodiscard]] Subscription SubscribeScoped(Listener listener) {
        EventToken token = Subscribe(std::move(listener));
        return Subscription(std::weak_ptr<detail::EventStateBase>(state_), token);
    }
    // Returns whether the token was subscribed.
    bool Unsubscribe(EventToken token) {
        auto& entries = state_->entries;
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->token == token) {
                entries.erase(it);
                return true;
            }
        }
        return false;
    }
    void Clear() { state_->entries.clear(); }
    bool HasListeners() const { return !state_->entries.empty(); }
    std::size_t ListenerCount() const { return state_->entries.size(); }

    // Calls every listener subscribed when the raise starts, in order.
    void Raise(Args... args) const {
        if (state_->entries.empty()) {
            return;
        }
        std::vector<std::shared_ptr<Listener>> snapshot;
        snapshot.reserve(state_->entries.size());
        for (const auto& entry : state_->entries) {
            snapshot.push_back(entry.listener);
        }
        for (const auto& listener : snapshot) {
            try {
                (*listener)(args...);
            } catch (...) {
                detail::ReportListenerException(std::current_exception());
            }
        }
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Listener> listener;
    };
    struct State final : detail::EventStateBase {
        std::vector<Entry> entries;
        EventToken nextToken = 0;
        void Remove(EventToken token) override {
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if (it->token == token) {
                    entries.erase(it);
                    return;
                }
            }
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
