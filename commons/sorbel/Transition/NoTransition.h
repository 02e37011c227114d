// The transition of an element without an authored animation: it ends at
// once, inside the call that executes it.
#pragma once

#include "commons/sorbel/Transition/UiTransitionSignal.h"

namespace korvel::Commons::Sorbel {

class NoTransition final : public IUiElementTransition {
public:
    NoTransition() : id_(engine::Guid::NewGuid()) {}

    void Execute() override { signal_.Invoke(*this, UiTransitionEndState::Completed); }
    void Expedite() override { signal_.Invoke(*this, UiTransitionEndState::Expedited); }
    void Complete() override { signal_.Invoke(*this, UiTransitionEndState::Completed); }
    void Cancel() override { signal_.Invoke(*this, UiTransitionEndState::Canceled); }
    TransitionListenerId AddListener(TransitionListener onComplete) override {
        return signal_.AddListener(std::move(onComplete));
    }
    void RemoveListener(TransitionListenerId id) override { signal_.RemoveListener(id); }
    const engine::Guid& Id() const override { return id_; }

private:
    engine::Guid id_;
    UiTransitionSignal signal_;
};

}  // namespace korvel::Commons::Sorbel
