// A one-shot listener list: Invoke calls every listener in order, including
// ones added while it runs, and then forgets them all, so each listener
// hears at most one Invoke.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace korvel::Commons::Signals {

template <class T>
class Signal {
public:
    using Listener = std::function<void(const T&)>;
    using Token = long;

    Signal() { listeners_.reserve(2); }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // The same callback may be added more than once; each addition has its
    // own token.
    Token AddListener(Listener onComplete) {
        listeners_.emplace_back(++lastToken_, std::move(onComplete));
        return lastToken_;
    }
    void RemoveListener(Token token) {
        auto found = std::find_if(listeners_.begin(), listeners_.end(),
                                  [token](const auto& entry) { return entry.first == token; });
        if (found != listeners_.end()) {
            listeners_.erase(found);
        }
    }
    void Invoke(const T& sender) {
        // The length is read again before each call, so listeners added by a
        // listener are called in this same pass.
        for (std::size_t i = 0; i < listeners_.size(); ++i) {
            const Listener listener = listeners_[i].second;
            listener(sender);
        }
        listeners_.clear();
    }
    std::size_t Count() const { return listeners_.size(); }

private:
    std::vector<std::pair<Token, Listener>> listeners_;
    Token lastToken_ = 0;
};

}  // namespace korvel::Commons::Signals
