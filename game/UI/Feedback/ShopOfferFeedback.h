// What reward feedback needs of a shop offer: its type ("Coin", "Hammer", "Bundle", ...) and
// how many items it gives; a bundle lists the offers it contains.
#pragma once

#include <string>
#include <vector>

namespace korvel::Plovets::UI::Feedback {

struct ShopOfferFeedback {
    std::string offerType;
    int itemAmount = 0;
    std::vector<ShopOfferFeedback> containedOffers{};
    [[nodiscard]] const std::string& OfferType() const { return offerType; }
};

}  // namespace korvel::Plovets::UI::Feedback
