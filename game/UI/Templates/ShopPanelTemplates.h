// The builders of the shop tab ("ShopPanel") and the purchase-completed popup
// ("ShopPurchaseCompletedPopup"), with the offer tile and section they share with the offer
// popups.
#pragma once

#include "commons/sorbel/Elements/UiElement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/UI/Elements/Shop/ShopOfferDisplayElement.h"
#include "game/UI/Elements/Shop/ShopOfferSection.h"

namespace korvel::Plovets::UI::Templates {

class UiTemplates;

namespace ShopPanelTemplates {

// An offer tile's size in the canvas's reference units.
inline constexpr float TileWidth = 300.0f;
inline constexpr float TileHeight = 380.0f;

korvel::Commons::Sorbel::UiElement& BuildShopPanel(const UiTemplates& templates,
                                                   engine::GameObject& root);
korvel::Commons::Sorbel::UiElement& BuildPurchaseCompletedPopup(const UiTemplates& templates,
                                                                engine::GameObject& root);
// One offer tile: what an offer of the type gives, its pack size, its price button (the
// tile's offer is set by whoever owns it).
Elements::Shop::ShopOfferDisplayElement& BuildTile(const UiTemplates& templates,
                                                   engine::Transform& parent,
                                                   const std::string& offerType,
                                                   const std::string& name);
// A titled section selling the given offer types, its tiles made from the shared template.
Elements::Shop::ShopOfferSection& BuildSection(const UiTemplates& templates,
                                               engine::Transform& parent, const char* name,
                                               const std::string& title,
                                               std::vector<std::string> offerTypes, int columns);

}  // namespace ShopPanelTemplates

}  // namespace korvel::Plovets::UI::Templates
