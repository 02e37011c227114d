// What a shop tile shows of an offer: its pack size, its price, and the time until its price
// ladder resets. Every price kind the shop takes has a display, gems included.
#pragma once

#include <functional>
#include <string>

#include "commons/shopsystem/ShopOfferBase.h"

namespace korvel::Plovets::Monetization::Shop {

struct ShopPriceDisplay {
    // Which price display shows: "Free", "RV", "IAP", "Coin" or "Gem".
    std::string kind;
    // The price's words: the store's price, or the currency amount; empty for free and video.
    std::string text;
    // The theme icon that goes with it (empty for a store price).
    std::string icon;
};

class ShopOfferDisplayText {
public:
    // "01:30" for 90 minutes of infinite lives, "1000" for coins, "x3" for the other packs,
    // empty for the rest.
    [[nodiscard]] static std::string Amount(const korvel::Commons::ShopSystem::ShopOfferBase& offer);
    // The offer's current price; iapPrice gives the store's text of a product key. An unknown
    // kind is an argument error (the settings check refuses one at start-up).
    [[nodiscard]] static ShopPriceDisplay Price(
        const korvel::Commons::ShopSystem::ShopOfferCost& cost,
        const std::function<std::string(const std::string&)>& iapPrice);
    // "Reset: 1d 5h" with a day or more left, else "Reset: 03:07:09"; empty at 0.
    [[nodiscard]] static std::string ResetCountdown(int secondsLeft);
};

}  // namespace korvel::Plovets::Monetization::Shop
