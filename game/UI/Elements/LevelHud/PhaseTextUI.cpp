// The stage text.
#include "game/UI/Elements/LevelHud/PhaseTextUI.h"

#include <fmt/format.h>

namespace korvel::Plovets::UI::Elements {

// Fills the stage text with both numbers exactly as passed, and does nothing when no text is set.
void PhaseTextUI::PhaseStarted(int currentPhase, int totalPhase) {
    if (auto* text = phaseNameText.Get())
        text->SetText(fmt::format("Stage {0} of {1}", currentPhase, totalPhase));
}

}  // namespace korvel::Plovets::UI::Elements
