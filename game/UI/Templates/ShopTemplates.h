// The element templates of the shop's screens: "StoreDialog" (the desktop store's own purchase
// sheet), "ShopPanel", "ShopPurchaseCompletedPopup", "CoinOfferPopup" and "NoAdsOfferPopup".
// Colours, sizes and icons come from the theme, words from the language table.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Data/UiElementTemplate.h"

namespace korvel::Plovets::UI::Templates {

class UiTemplates;

namespace ShopTemplates {

const std::vector<std::string>& Names();
// Empty for a name that is not one of Names().
korvel::Commons::Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                                   const std::string& name);

}  // namespace ShopTemplates

}  // namespace korvel::Plovets::UI::Templates
