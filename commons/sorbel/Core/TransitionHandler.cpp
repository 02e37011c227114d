// Transition registration and the end-of-transition steps.
#include "commons/sorbel/Core/TransitionHandler.h"

#include "commons/sorbel/Core/SafeCall.h"
#include "commons/sorbel/Elements/UiElement.h"

namespace korvel::Commons::Sorbel {

// Pairs the start of a transition with the steps that follow its end. Registration stores the
// element and callback under the transition's id and adds a listener, but does not start the
// transition; the caller does that afterwards. When the transition ends, the listener takes the
// entry out of the map and runs the enter or exit steps. Since the entry is gone before those
// steps begin, hooks and callbacks no longer see this transition as active.
IUiElementTransition& TransitionHandler::RegisterTransitionTo(UiElement& element,
                                                              UiDoneCallback onDone) {
    element.Activate();
    element.SetInteractivity(false);
    return Register(element, element.EnterTransition(), std::move(onDone), true);
}

IUiElementTransition& TransitionHandler::RegisterTransitionFrom(UiElement& element,
                                                                UiDoneCallback onDone) {
    element.SetInteractivity(false);
    return Register(element, element.ExitTransition(), std::move(onDone), false);
}

IUiElementTransition& TransitionHandler::Register(UiElement& element,
                                                  IUiElementTransition& transition,
                                                  UiDoneCallback onDone, bool entering) {
    // Copied because the listener below captures it by value and runs after this call has
    // returned.
    const engine::Guid id = transition.Id();
    Entry& entry = activeTransitions_[id];
    entry.element = &element;
    entry.onDone = std::move(onDone);
    entry.listener =
        transition.AddListener([this, id, entering](IUiElementTransition&, UiTransitionEndState) {
            if (entering) {
                OnEnterEnded(id);
            } else {
                OnExitEnded(id);
            }
        });
    return transition;
}

std::optional<TransitionHandler::Entry> TransitionHandler::Take(const engine::Guid& id) {
    auto it = activeTransitions_.find(id);
    // An entry whose element is gone is erased as well, so it cannot keep HasActiveTransitions
    // true. The caller then skips every end step, the done callback included.
    if (it == activeTransitions_.end() || !it->second.element) {
        if (it != activeTransitions_.end()) {
            activeTransitions_.erase(it);
        }
        return std::nullopt;
    }
    Entry entry = std::move(it->second);
    activeTransitions_.erase(it);
    return entry;
}

void TransitionHandler::Forget(IUiElementTransition& transition) {
    auto it = activeTransitions_.find(transition.Id());
    if (it != activeTransitions_.end()) {
        // The listener id lives in the entry, so it has to be used before the erase.
        transition.RemoveListener(it->second.listener);
        activeTransitions_.erase(it);
    }
}

void TransitionHandler::OnEnterEnded(const engine::Guid& id) {
    auto entry = Take(id);
    if (!entry) {
        return;
    }
    UiElement& element = *entry->element;
    // Id() returns a reference into the element or its object; the copy does not depend on what
    // the hooks do to either.
    const std::string elementId = element.Id();
    SafeCall("OnOpened of " + elementId, [&] { element.OnOpened(); });
    SafeCall("SetInteractivity of " + elementId, [&] { element.SetInteractivity(true); });
    if (entry->onDone) {
        SafeCall("the open callback of " + elementId, [&] { entry->onDone(elementId); });
    }
    if (onElementOpened_) {
        onElementOpened_(element);
    }
}

void TransitionHandler::OnExitEnded(const engine::Guid& id) {
    auto entry = Take(id);
    if (!entry) {
        return;
    }
    UiElement& element = *entry->element;
    const std::string elementId = element.Id();
    SafeCall("OnClosed of " + elementId, [&] { element.OnClosed(); });
    // Comes after OnClosed, which still sees an active object, and before the callback, which
    // already finds IsActive false.
    element.DeActivate();
    if (entry->onDone) {
        SafeCall("the close callback of " + elementId, [&] { entry->onDone(elementId); });
    }
    if (onElementClosed_) {
        onElementClosed_(element);
    }
}

}  // namespace korvel::Commons::Sorbel
