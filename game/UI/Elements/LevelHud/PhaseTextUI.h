// The level screen's stage text: "Stage 2 of 3".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace korvel::Plovets::UI::Elements {

class PhaseTextUI final : public engine::Component {
public:
    engine::Handle<engine::Text> phaseNameText;

    // currentPhase is 1-based.
    void PhaseStarted(int currentPhase, int totalPhase);
};

}  // namespace korvel::Plovets::UI::Elements
