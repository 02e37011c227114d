// What the level views need of the shop's offer popup: open it at one offer
// ("Coin": the coin offer). The shop's own presenter implements it.
#pragma once

#include <string>

namespace korvel::Plovets::UI::Views {

class IShopOfferPopupView {
public:
    virtual ~IShopOfferPopupView() = default;
    virtual void OpenPanel(const std::string& offerType) = 0;
};

}  // namespace korvel::Plovets::UI::Views
