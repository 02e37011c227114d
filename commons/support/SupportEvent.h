// A listener list for the registry's two events. Listeners are called in
// subscription order over a snapshot, so a listener added or removed while
// the event is raised takes effect from the next raise on.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace korvel::Commons::Support {

template <class... Args>
class SupportEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Token = long;

    SupportEvent() = default;
    SupportEvent(const SupportEvent&) = delete;
    SupportEvent& operator=(const SupportEvent&) = delete;

    Token Subscribe(Listener listener) {
        const Token token = ++lastToken_;
        listeners_.emplace_back(token, std::move(listener));
        return token;
    }
    // Removing a token that is not subscribed changes nothing.
    void Unsubscribe(Token token) {
        std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
    }
    bool HasListeners() const { return !listeners_.empty(); }
    void Raise(Args... args) {
        const auto snapshot = listeners_;
        for (const auto& entry : snapshot) {
            entry.second(args...);
        }
    }

private:
    std::vector<std::pair<Token, Listener>> listeners_;
    Token lastToken_ = 0;
};

}  // namespace korvel::Commons::Support
