// What reward feedback needs of a shop offer: its type ("Coin", "Hammer", "Bundle", ...) and
// how many items it gives.
#pragma once

#include <string>

namespace korvel::Plovets::UI::Feedback {

struct ShopOfferFeedback {
    std::string offerType;
    int itemAmount = 0;
    [[nodiscard]] const std::string& OfferType() const { return offerType; }
};

}  // namespace korvel::Plovets::UI::Feedback
