// Pack sizes, prices and reset countdowns as a tile writes them.
#include "game/Monetization/Shop/ShopOfferDisplayText.h"

#include <cstdio>
#include <stdexcept>

#include "game/Monetization/Shop/Offers/CoinsShopOffer.h"
#include "game/Monetization/Shop/Offers/InfiniteLivesShopOffer.h"
#include "game/Monetization/Shop/ShopOfferContentHandler.h"
#include "game/Monetization/Shop/ShopOfferTypes.h"

namespace korvel::Plovets::Monetization::Shop {

// Formats offer data into short strings with three independent static methods that keep no state.
// Amount picks its format from the type text and falls back on
// ShopOfferContentHandler::CurrencyOf, so a currency added to that table also gets an "x" label
// here. Price maps the cost kind to words and an icon name.
std::string ShopOfferDisplayText::Amount(const korvel::Commons::ShopSystem::ShopOfferBase& offer) {
    const std::string type = offer.OfferType();
    const int amount = offer.ItemAmount();
    if (type == InfiniteLivesShopOffer::OfferTypeId) {
        char text[16];
        // Whole hours, then the minutes left over: 125 gives 2 and 5, written "02:05".
        std::snprintf(text, sizeof text, "%02d:%02d", amount / 60, amount % 60);
        return text;
    }
    // Coins also have an entry in CurrencyOf, so they are tested first; otherwise 1000 would be
    // written "x1000".
    if (type == CoinsShopOffer::OfferTypeId)
        return std::to_string(amount);
    if (!ShopOfferContentHandler::CurrencyOf(type).empty())
        return "x" + std::to_string(amount);
    return {};
}

ShopPriceDisplay ShopOfferDisplayText::Price(
    const korvel::Commons::ShopSystem::ShopOfferCost& cost,
    const std::function<std::string(const std::string&)>& iapPrice) {
    if (cost.costType == ShopCostTypes::Free)
        return {cost.costType, "", ""};
    if (cost.costType == ShopCostTypes::RV)
        return {cost.costType, "", "video"};
    // Calling an empty std::function throws, so without a price source the text stays empty.
    if (cost.costType == ShopCostTypes::IAP)
        return {cost.costType, iapPrice ? iapPrice(cost.optionalIapType) : std::string(), ""};
    if (cost.costType == ShopCostTypes::Coin)
        return {cost.costType, std::to_string(cost.optionalCostAmount), "coin"};
    if (cost.costType == ShopCostTypes::Gem)
        return {cost.costType, std::to_string(cost.optionalCostAmount), "gem"};
    throw std::invalid_argument("Undefined shop offer cost type: " + cost.costType);
}

std::string ShopOfferDisplayText::ResetCountdown(int secondsLeft) {
    if (secondsLeft <= 0)
        return {};
    char text[40];
    const int days = secondsLeft / 86400;
    // Hours left after whole days: 104400 is 1 day with 18000 over, which gives 5.
    const int hours = secondsLeft % 86400 / 3600;
    if (days > 0) {
        std::snprintf(text, sizeof text, "Reset: %dd %dh", days, hours);
    } else {
        // Here days is 0, so hours is below 24. For example, 3725 gives 1, 125 / 60 = 2 and 5,
        // written "01:02:05".
        std::snprintf(text, sizeof text, "Reset: %02d:%02d:%02d", hours, secondsLeft % 3600 / 60,
                      secondsLeft % 60);
    }
    return text;
}

}  // namespace korvel::Plovets::Monetization::Shop
