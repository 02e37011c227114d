// Grants what each kind of shop offer contains: currencies into the wallet, infinite lives,
// the no-ads unlock, and for a bundle each offer it holds.
#pragma once

#include <memory>

#include "commons/iapsystem/IIAPSystem.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/shopsystem/IShopOfferContentHandler.h"
#include "game/CoreGameplay/Systems/LivesSystem/IPlayerLivesSystem.h"

namespace korvel::Plovets::Monetization {

class ShopOfferContentHandler final : public korvel::Commons::ShopSystem::IShopOfferContentHandler {
public:
    ShopOfferContentHandler(
        std::shared_ptr<korvel::Commons::IapSystem::IIAPSystem> iapSystem,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
            currencySystem,
        std::shared_ptr<CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem> livesSystem)
        : iapSystem_(std::move(iapSystem)),
          currencySystem_(std::move(currencySystem)),
          livesSystem_(std::move(livesSystem)) {}

    // An unknown offer type is an argument-out-of-range error.
    void ReceiveOfferContents(const korvel::Commons::ShopSystem::ShopOfferBase& offer,
                              bool isPartOfABundle) override;
    void ReceiveOfferBundleContents(const korvel::Commons::ShopSystem::ShopOfferBundle& bundle) override;

    // The wallet's currency an offer type grants; empty for the others.
    [[nodiscard]] static std::string CurrencyOf(const std::string& offerType);

private:
    std::shared_ptr<korvel::Commons::IapSystem::IIAPSystem> iapSystem_;
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
        currencySystem_;
    std::shared_ptr<CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem> livesSystem_;
};

}  // namespace korvel::Plovets::Monetization
