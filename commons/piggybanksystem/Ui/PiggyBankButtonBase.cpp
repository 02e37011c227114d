// The piggy bank's button.
#include "commons/piggybanksystem/Ui/PiggyBankButtonBase.h"

#include <algorithm>

namespace korvel::Commons::PiggyBankSystem::Ui {

// Turns the bank's state into what the button shows: a state change shows or hides the whole
// object and, in the two shown states, sets the text and switches the ready objects through
// SetReady. A part whose handle yields null is skipped.
void PiggyBankButtonBase::SetReady(bool on) {
    for (const auto& object : objectsToActivateOnReady) {
        if (auto* o = object.Get())
            o->SetActive(on);
    }
}

void PiggyBankButtonBase::OnPiggyBankStateUpdated(PiggyBankState state) {
    // Other states only hide the object; text and ready objects keep their last setting.
    const bool shown = state == PiggyBankState::Collecting || state == PiggyBankState::Full;
    gameObject().SetActive(shown);
    if (state == PiggyBankState::Full) {
        if (auto* text = stateText.Get())
            text->SetText(FullText);
        SetReady(true);
    } else if (state == PiggyBankState::Collecting) {
        if (auto* text = stateText.Get())
            text->SetText(CollectingText);
        SetReady(false);
    }
}

void PiggyBankButtonBase::OnFilledCurrencyAmountChanged(float fill) {
    if (auto* image = fillImage.Get())
        image->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

void PiggyBankButtonBase::OnButtonCommand() {
    if (onPressed_)
        onPressed_();
}

}  // namespace korvel::Commons::PiggyBankSystem::Ui
