// Filling and answering the store's purchase sheet.
#include "game/UI/Elements/Shop/StoreDialog.h"

namespace korvel::Plovets::UI::Elements::Shop {

void StoreDialog::OnOpened() {
    waiting_ = true;
    if (auto* label = productLabel.Get())
        label->SetText(property ? property->ProductTitle : std::string());
    if (auto* label = priceLabel.Get())
        label->SetText(property ? property->PriceText : std::string());
    UiPanel::OnOpened();
}

void StoreDialog::OnClosed() {
    // Closed from outside before the player chose: nothing was bought.
    Answer(false);
    UiPanel::OnClosed();
}

void StoreDialog::Answer(bool confirmed) {
    if (!waiting_)
        return;
    waiting_ = false;
    auto answered = property ? property->OnAnswered : nullptr;
    if (answered)
        answered(confirmed);
}

}  // namespace korvel::Plovets::UI::Elements::Shop
