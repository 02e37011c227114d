// The base of authored transitions: an engine component (so it can animate
// every frame) that ends by calling End with how it ended. It takes a new
// id when created.
#pragma once

#include "commons/sorbel/Transition/UiTransitionSignal.h"
#include "engine/core/Component.h"

namespace korvel::Commons::Sorbel {

class UiElementTransition : public engine::Component, public IUiElementTransition {
public:
    UiElementTransition() : id_(engine::Guid::NewGuid()) {}

    TransitionListenerId AddListener(TransitionListener onComplete) override {
        return signal_.AddListener(std::move(onComplete));
    }
    void RemoveListener(TransitionListenerId id) override { signal_.RemoveListener(id); }
    const engine::Guid& Id() const override { return id_; }
    void SetId(engine::Guid id) { id_ = id; }

protected:
    // Tells every end listener once.
    void End(UiTransitionEndState state) { signal_.Invoke(*this, state); }

private:
    engine::Guid id_;
    UiTransitionSignal signal_;
};

}  // namespace korvel::Commons::Sorbel
