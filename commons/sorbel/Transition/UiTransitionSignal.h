// The end listeners of one transition. Invoke calls them in the order they
// were added and then forgets them all, so each registration fires at most
// once. A listener removed during Invoke (by itself or by an earlier one) is
// not called; one added during Invoke waits for the next end.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "commons/sorbel/Transition/IUiElementTransition.h"

namespace korvel::Commons::Sorbel {

class UiTransitionSignal {
public:
    UiTransitionSignal() { listeners_.reserve(2); }

    TransitionListenerId AddListener(TransitionListener listener);
    void RemoveListener(TransitionListenerId id);
    void Invoke(IUiElementTransition& transition, UiTransitionEndState state);
    std::size_t Count() const { return listeners_.size(); }

private:
    std::vector<std::pair<TransitionListenerId, TransitionListener>> listeners_;
    // Listeners of the running Invoke that were removed before their turn.
    std::set<TransitionListenerId> removedDuringInvoke_;
    bool invoking_ = false;
    TransitionListenerId nextId_ = 1;
};

}  // namespace korvel::Commons::Sorbel
