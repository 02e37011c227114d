// The game's piggy-bank view.
#include "game/UI/PiggyBank/PiggyBankView.h"

#include "game/Gameflow/GameFx/GameFxEvents.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::PiggyBank {

// Wraps the base view's handlers with haptics, a press event, an effect and the input blocker. A
// purchase opens the blocker before calling the base handler, and the result callback closes it
// whether the buy succeeded or not.
void PiggyBankView::OnCloseCommand() {
    PlayHapticFeedback();
    root_.TriggerSubElementEvent(PanelName, "", UIElementNames::SubElementEvents::GenericButtonPress);
    PiggyBankViewBase::OnCloseCommand();
}

void PiggyBankView::OnPurchaseButton() {
    PlayHapticFeedback();
    if (services_.openInputBlocker) {
        services_.openInputBlocker();
        blockerOpen_ = true;
    }
    if (services_.raiseEffect)
        services_.raiseEffect(static_cast<int>(Gameflow::GameFx::GameFxEvents::PiggyBankOpen));
    PiggyBankViewBase::OnPurchaseButton();
}

void PiggyBankView::OnPurchaseCallback(bool success, const std::string& message) {
    PiggyBankViewBase::OnPurchaseCallback(success, message);
    if (blockerOpen_ && services_.closeInputBlocker) {
        // Cleared before the close call, so a repeated callback does not close the blocker twice.
        blockerOpen_ = false;
        services_.closeInputBlocker();
    }
}

}  // namespace korvel::Plovets::UI::PiggyBank
