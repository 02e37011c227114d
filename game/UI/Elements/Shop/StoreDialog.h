// The desktop store's own purchase sheet, where a phone shows its app store's: the product and
// its price, a plain notice that this is a test store in which no money moves, and the Buy and
// Cancel buttons. It answers once per opening.
#pragma once

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/Shop/StoreDialogProperty.h"

namespace korvel::Plovets::UI::Elements::Shop {

class StoreDialog final : public korvel::Commons::Sorbel::UiPanel<StoreDialogProperty> {
public:
    // Authored by the template.
    engine::Handle<engine::Text> productLabel;
    engine::Handle<engine::Text> priceLabel;
    engine::Handle<engine::Button> buyButton;
    engine::Handle<engine::Button> cancelButton;

    void BuyCommand() { Answer(true); }
    void CancelCommand() { Answer(false); }
    void OnDestroy() override { Answer(false); }

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    void Answer(bool confirmed);

    bool waiting_ = false;
};

}  // namespace korvel::Plovets::UI::Elements::Shop
