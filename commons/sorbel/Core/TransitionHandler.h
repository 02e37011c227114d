// Runs the framework's side of every enter and exit transition: what was
// asked when it started (the element, the caller's done callback) and what
// happens when it ends, in this order. Enter: OnOpened, interactive again,
// the done callback, the opened hook. Exit: OnClosed, deactivated, the done
// callback, the closed hook.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "commons/sorbel/Domain/IUiWindowManager.h"
#include "commons/sorbel/Transition/IUiElementTransition.h"
#include "engine/core/Handle.h"

namespace korvel::Commons::Sorbel {

class TransitionHandler {
public:
    using ElementHook = std::function<void(UiElement&)>;

    void RegisterOnElementOpened(ElementHook hook) { onElementOpened_ = std::move(hook); }
    void RegisterOnElementClosed(ElementHook hook) { onElementClosed_ = std::move(hook); }

    // Activates the element, makes it non-interactive and listens to the end
    // of its enter transition, which it returns.
    IUiElementTransition& RegisterTransitionTo(UiElement& element, UiDoneCallback onDone);
    // Makes the element non-interactive and listens to the end of its exit
    // transition, which it returns.
    IUiElementTransition& RegisterTransitionFrom(UiElement& element, UiDoneCallback onDone);
    // Drops a registration whose transition will not run after all.
    void Forget(IUiElementTransition& transition);
    bool HasActiveTransitions() const { return !activeTransitions_.empty(); }

private:
    struct Entry {
        engine::Handle<UiElement> element;
        UiDoneCallback onDone;
        TransitionListenerId listener = 0;
    };

    IUiElementTransition& Register(UiElement& element, IUiElementTransition& transition,
                                   UiDoneCallback onDone, bool entering);
    // Removes and returns the registration of a transition whose element is still there.
    std::optional<Entry> Take(const engine::Guid& id);
    void OnEnterEnded(const engine::Guid& id);
    void OnExitEnded(const engine::Guid& id);

    std::map<engine::Guid, Entry> activeTransitions_;
    ElementHook onElementOpened_;
    ElementHook onElementClosed_;
};

}  // namespace korvel::Commons::Sorbel
