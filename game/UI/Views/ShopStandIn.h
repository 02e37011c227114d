// Stands in for the shop's coin offer popup and the navigation bar's shop tab
// until they exist: both open the coin offer's placeholder popup, so a player
// who cannot pay sees where the offer will be.
#pragma once

#include <string>

#include "commons/sorbel/Core/Sorbel.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/Views/IShopNavigation.h"
#include "game/UI/Views/IShopOfferPopupView.h"

namespace korvel::Plovets::UI::Views {

class ShopStandIn final : public IShopOfferPopupView, public IShopNavigation {
public:
    explicit ShopStandIn(korvel::Commons::Sorbel::Sorbel& root) : root_(root) {}

    void OpenPanel(const std::string&) override { OpenCoinOffer(); }
    void OpenSpecificSectionInShopPanel(const std::string&) override { OpenCoinOffer(); }

private:
    void OpenCoinOffer() {
        if (root_.IsActive(UIElementNames::CoinOfferPopup)) {
            return;
        }
        auto result = root_.Open(UIElementNames::CoinOfferPopup);
        if (!result.IsSuccess()) {
            korvel::Commons::Utility::Debug::DebugWrapper::Log(
                "Coin Offer Panel did not open successfully. Error: " + result.error().message());
        }
    }

    korvel::Commons::Sorbel::Sorbel& root_;
};

}  // namespace korvel::Plovets::UI::Views
