// The purchased item's picture and message.
#include "game/UI/Elements/Shop/ShopPurchaseCompletedPopup.h"

namespace korvel::Plovets::UI::Elements::Shop {

// Chooses a glyph and a message by the exact name of the purchased item and writes them to the
// popup's labels before the base class opens it. Both pointers are set together or not at all, so
// one null check covers the two.
void ShopPurchaseCompletedPopup::OnOpened() {
    const std::string item = property ? property->PurchasedItem : std::string();
    const std::string* sprite = nullptr;
    const std::string* message = nullptr;
    // A string copy of the literal, so message can point to it the same way it points to
    // noAdsMessage.
    static const std::string claim = ClaimMessage;
    if (item == "Coin")
        sprite = &coinSprite, message = &claim;
    else if (item == "Hammer")
        sprite = &hammerSprite, message = &claim;
    else if (item == "Skip_It")
        sprite = &skipItSprite, message = &claim;
    else if (item == "Bundle")
        sprite = &bundleSprite, message = &claim;
    else if (item == "NoAds")
        sprite = &noAdsSprite, message = &noAdsMessage;
    // Any other item leaves the picture and the words as they were.
    if (sprite != nullptr) {
        if (auto* image = purchasedItemImage.Get())
            image->SetText(*sprite);
        if (auto* text = messageText.Get())
            text->SetText(*message);
    }
    UiPanel::OnOpened();
}

}  // namespace korvel::Plovets::UI::Elements::Shop
