// Filling, opening and closing the coin offer popup.
#include "game/UI/Elements/Shop/CoinOfferPopup.h"

#include "game/UI/Elements/Shop/ShopOfferCommands.h"

namespace korvel::Plovets::UI::Elements::Shop {

// Fills the coin section from the property once and refreshes it on each opening. While the popup
// is open the property can ask it for the spawner settings, an answer that closing takes back.
// Opened and Closed bracket the listening for purchase results.
void CoinOfferPopup::InitializeSection() {
    auto* section = coinOfferPanel.Get();
    if (isInitialized_ || section == nullptr || !property)
        return;
    // Set only past the guard, so an opening that lacks the section or the property leaves the
    // filling to a later one.
    isInitialized_ = true;
    section->Initialize(property->Offers, ShopOfferCommands::PurchaseOf(property),
                        ShopOfferCommands::PriceOf(property));
}

void CoinOfferPopup::OnOpened() {
    if (property) {
        InitializeSection();
        // A pack shows only while it can be bought.
        if (auto* section = coinOfferPanel.Get()) {
            section->RefreshOffers();
            (void)section->Layout();
        }
        processorInitialized_ = property->OnShopOfferProcessorInitialized.SubscribeScoped([] {});
        // The property is shared and may outlive the popup, so the answer goes through a handle
        // and is null once the popup is gone.
        engine::Handle<CoinOfferPopup> self = this;
        property->GetUISpawnerSettings = [self]() -> ShopOfferPopupProperty::SpawnerSettings {
            auto* popup = self.Get();
            return popup != nullptr ? popup->coinSpawnerSettings : nullptr;
        };
    }
    Opened();
    UiPanel::OnOpened();
}

void CoinOfferPopup::OnClosed() {
    processorInitialized_ = {};
    if (property)
        property->GetUISpawnerSettings = nullptr;
    Closed();
    UiPanel::OnClosed();
}

}  // namespace korvel::Plovets::UI::Elements::Shop
