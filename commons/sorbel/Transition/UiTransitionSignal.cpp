// End listeners of a transition.
#include "commons/sorbel/Transition/UiTransitionSignal.h"

#include <algorithm>

namespace korvel::Commons::Sorbel {

TransitionListenerId UiTransitionSignal::AddListener(TransitionListener listener) {
    const TransitionListenerId id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void UiTransitionSignal::RemoveListener(TransitionListenerId id) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [id](const auto& entry) { return entry.first == id; });
    if (it != listeners_.end()) {
        listeners_.erase(it);
    } else if (invoking_) {
        removedDuringInvoke_.insert(id);
    }
}

void UiTransitionSignal::Invoke(IUiElementTransition& transition, UiTransitionEndState state) {
    // Taken out first: a listener that removes itself must not make the next
    // one lose its turn, and a listener added now belongs to a later end.
    auto calling = std::move(listeners_);
    listeners_.clear();
    const bool outer = !invoking_;
    invoking_ = true;
    for (auto& [id, listener] : calling) {
        if (removedDuringInvoke_.count(id) == 0 && listener) {
            listener(transition, state);
        }
    }
    if (outer) {
        invoking_ = false;
        removedDuringInvoke_.clear();
    }
}

}  // namespace korvel::Commons::Sorbel
