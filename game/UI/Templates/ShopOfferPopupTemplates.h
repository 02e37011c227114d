// The builders of the shop's offer popups outside the shop tab: the coin offer
// ("CoinOfferPopup", the shop's coin section in a card) and the no-ads offer
// ("NoAdsOfferPopup", the no-ads tile and a late no-thanks button).
#pragma once

#include "commons/sorbel/Elements/UiElement.h"
#include "engine/core/GameObject.h"

namespace korvel::Plovets::UI::Templates {

class UiTemplates;

namespace ShopOfferPopupTemplates {

korvel::Commons::Sorbel::UiElement& BuildCoinOfferPopup(const UiTemplates& templates,
                                                        engine::GameObject& root);
korvel::Commons::Sorbel::UiElement& BuildNoAdsOfferPopup(const UiTemplates& templates,
                                                         engine::GameObject& root);

}  // namespace ShopOfferPopupTemplates

}  // namespace korvel::Plovets::UI::Templates
