// Element defaults.
#include "commons/sorbel/Elements/UiElement.h"

#include "engine/core/GameObject.h"

namespace korvel::Commons::Sorbel {

// Supplies the default behaviour of an element: switching its object on and off, and opening or
// closing by running a transition. Open and Close only start the transition and report success;
// what follows its end is left to whoever listens to it.
void UiElement::Activate() {
    isActive_ = true;
    gameObject().SetActive(true);
}

void UiElement::DeActivate() {
    isActive_ = false;
    gameObject().SetActive(false);
}

UiResult<UiError> UiElement::Open(bool) {
    EnterTransition().Execute();
    return UiResult<UiError>::Ok();
}

UiResult<UiError> UiElement::Close() {
    ExitTransition().Execute();
    return UiResult<UiError>::Ok();
}

// Does not start the enter transition, so an override has to call Open itself.
UiResult<UiError> UiElement::OpenWith(std::shared_ptr<IUiProperty>, bool) {
    return UiResult<UiError>::Ok();
}

const std::string& UiElement::Id() const {
    return CustomId.empty() ? gameObject().name() : CustomId;
}

IUiElementTransition& UiElement::EnterTransition() {
    if (UiElementTransition* authored = EnterTransitionElement.Get()) {
        return *authored;
    }
    // Kept rather than made per call, so the object a listener was added to is the one Open later
    // executes.
    if (!defaultEnter_) {
        defaultEnter_ = std::make_unique<NoTransition>();
    }
    return *defaultEnter_;
}

IUiElementTransition& UiElement::ExitTransition() {
    if (UiElementTransition* authored = ExitTransitionElement.Get()) {
        return *authored;
    }
    if (!defaultExit_) {
        defaultExit_ = std::make_unique<NoTransition>();
    }
    return *defaultExit_;
}

}  // namespace korvel::Commons::Sorbel
