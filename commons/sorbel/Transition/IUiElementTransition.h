// An element's enter or exit animation. It ends by telling its end
// listeners once, with how it ended; each registration hears at most one end.
// The framework keys running transitions by Id.
#pragma once

#include <cstdint>
#include <functional>

#include "commons/sorbel/Transition/UiTransitionEndState.h"
#include "engine/core/Guid.h"

namespace korvel::Commons::Sorbel {

class IUiElementTransition;

using TransitionListener = std::function<void(IUiElementTransition&, UiTransitionEndState)>;
// Identifies one AddListener registration, for RemoveListener.
using TransitionListenerId = std::uint64_t;

class IUiElementTransition {
public:
    virtual ~IUiElementTransition() = default;
    virtual void Execute() = 0;
    virtual void Expedite() = 0;
    virtual void Complete() = 0;
    virtual void Cancel() = 0;
    virtual TransitionListenerId AddListener(TransitionListener onComplete) = 0;
    virtual void RemoveListener(TransitionListenerId id) = 0;
    virtual const engine::Guid& Id() const = 0;
};

}  // namespace korvel::Commons::Sorbel
