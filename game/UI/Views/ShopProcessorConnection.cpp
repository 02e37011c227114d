// The store's price words.
#include "game/UI/Views/ShopProcessorConnection.h"

#include <cstdio>

namespace korvel::Plovets::UI::Views {

std::string ShopProcessorConnection::PriceText(const std::string& productKey) const {
    if (processor_ == nullptr)
        return {};
    const auto [price, isoCode] = processor_->GetIAPPriceAndISOCode(productKey);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", price);
    return isoCode + " " + text;
}

}  // namespace korvel::Plovets::UI::Views
