// The cash register's button.
#include "game/UI/Views/IdleCoin/IdleCoinGeneratorButton.h"

#include <algorithm>

#include "game/UI/SidePanelUiEvents.h"
#include "game/UI/Views/IdleCoin/RemainingTimeText.h"

namespace korvel::Plovets::UI::Views::IdleCoin {

void IdleCoinGeneratorButton::ShowPanelButton() {
    if (pressFeedback)
        pressFeedback();
    SidePanelUiEvents::TriggerIdleCoinGeneratorButtonPressed();
}

void IdleCoinGeneratorButton::ToggleReadyAnimations(bool on) {
    if (auto* ready = readyObjects.Get())
        ready->SetActive(on);
}

void IdleCoinGeneratorButton::OnStateUpdated(Metagame::IdleCoinGeneratorState state) {
    switch (state) {
        case Metagame::IdleCoinGeneratorState::Off:
            Hide();
            break;
        // A button hidden while the register was off shows again once it runs: the section
        // that switches it on may complete while the bar is open, before the state changes.
        case Metagame::IdleCoinGeneratorState::Generating:
            Show();
            ToggleReadyAnimations(false);
            break;
        case Metagame::IdleCoinGeneratorState::ReadyToCollect:
            Show();
            if (auto* text = remainingTimeText.Get())
                text->SetText(RemainingTimeText::Ready);
            ToggleReadyAnimations(true);
            break;
    }
}

void IdleCoinGeneratorButton::UpdatePercentComplete(float percentComplete) {
    if (auto* fill = percentFillImage.Get())
        fill->SetFillAmount(std::clamp(percentComplete, 0.0f, 1.0f));
}

void IdleCoinGeneratorButton::UpdateRemainingTime(int seconds) {
    if (auto* text = remainingTimeText.Get())
        text->SetText(RemainingTimeText::Format(seconds));
    if (seconds == 0)
        ToggleReadyAnimations(true);
}

}  // namespace korvel::Plovets::UI::Views::IdleCoin
