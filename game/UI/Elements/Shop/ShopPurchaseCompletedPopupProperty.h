// The purchase-completed popup's view model: the purchased offer's type and the close command.
#pragma once

#include <functional>
#include <string>

#include "commons/sorbel/Elements/IPanelProperty.h"

namespace korvel::Plovets::UI::Elements::Shop {

class ShopPurchaseCompletedPopupProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    [[nodiscard]] bool UsesOverlay() const override { return false; }

    std::string PurchasedItem;
    std::function<void()> OnClosePanelCommand;
};

}  // namespace korvel::Plovets::UI::Elements::Shop
