// The one scene component that steps the conditional-execution registry: each frame for the
// per-frame executors and at each physics step for the others. A second manager is refused
// with an error naming its object.
#pragma once

#include "engine/core/Component.h"

namespace korvel::Commons::ConditionalExecution {

class ConditionalExecutionUtilityManager final : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    // The physics step. The engine steps physics with the frame and has no fixed step of its
    // own, so whatever steps physics at a fixed rate calls this.
    void FixedUpdate();

    [[nodiscard]] bool IsValid() const { return isValid; }

private:
    bool isValid = false;
};

}  // namespace korvel::Commons::ConditionalExecution
