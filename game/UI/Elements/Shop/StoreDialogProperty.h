// The view model of the desktop store's purchase dialog: the product, its price, and the answer
// the dialog gives when it goes away.
#pragma once

#include <functional>
#include <string>

#include "commons/sorbel/Elements/IPanelProperty.h"

namespace korvel::Plovets::UI::Elements::Shop {

class StoreDialogProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    // The sheet brings its own dim.
    bool UsesOverlay() const override { return false; }

    std::string ProductTitle;
    std::string PriceText;
    // Called once: true for Buy, false for Cancel or a dialog closed from outside.
    std::function<void(bool confirmed)> OnAnswered;
};

}  // namespace korvel::Plovets::UI::Elements::Shop
