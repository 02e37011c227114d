// Confirms a shop purchase: the purchased item's picture and a message ("Ready to claim your
// purchase", or the no-ads words) until the player closes it.
#pragma once

#include <string>

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/Shop/ShopPurchaseCompletedPopupProperty.h"

namespace korvel::Plovets::UI::Elements::Shop {

class ShopPurchaseCompletedPopup final
    : public korvel::Commons::Sorbel::UiPanel<ShopPurchaseCompletedPopupProperty> {
public:
    static constexpr const char* ClaimMessage = "Ready to claim your purchase";

    // The picture is an icon glyph of the theme's icon font.
    engine::Handle<engine::Text> purchasedItemImage;
    engine::Handle<engine::Text> messageText;
    std::string noAdsMessage;
    std::string coinSprite;
    std::string hammerSprite;
    std::string skipItSprite;
    std::string bundleSprite;
    std::string noAdsSprite;

    void ClosePanelCommand() {
        if (property && property->OnClosePanelCommand)
            property->OnClosePanelCommand();
    }

protected:
    void OnOpened() override;
};

}  // namespace korvel::Plovets::UI::Elements::Shop
