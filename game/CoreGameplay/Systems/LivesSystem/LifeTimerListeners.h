// The views that follow the refill countdown and the infinite period, shared by the lives
// system and its two countdowns. Views are held weakly: one that is gone is skipped.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "game/CoreGameplay/Systems/LivesSystem/ILifeTimerListener.h"

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

class LifeTimerListeners {
public:
    LifeTimerListeners() = default;
    LifeTimerListeners(const LifeTimerListeners&) = delete;
    LifeTimerListeners& operator=(const LifeTimerListeners&) = delete;

    // Adds unless present.
    void Add(const std::shared_ptr<ILifeTimerListener>& listener) {
        if (listener && Find(listener.get()) == listeners_.end()) {
            listeners_.push_back(listener);
        }
    }
    // Removes if present.
    void Remove(const std::shared_ptr<ILifeTimerListener>& listener) {
        auto found = Find(listener.get());
        if (found != listeners_.end()) {
            listeners_.erase(found);
        }
    }
    void ForEach(const std::function<void(ILifeTimerListener&)>& call) const {
        // A snapshot: a listener may register or leave while being told.
        const auto snapshot = listeners_;
        for (const auto& weak : snapshot) {
            if (auto listener = weak.lock()) {
                call(*listener);
            }
        }
    }
    std::size_t Count() const { return listeners_.size(); }

private:
    std::vector<std::weak_ptr<ILifeTimerListener>>::iterator Find(
        const ILifeTimerListener* target) {
        std::erase_if(listeners_, [](const auto& weak) { return weak.expired(); });
        return std::find_if(listeners_.begin(), listeners_.end(),
                            [target](const auto& weak) { return weak.lock().get() == target; });
    }

    std::vector<std::weak_ptr<ILifeTimerListener>> listeners_;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
