// Opening, timing and closing the no-ads offer popup.
#include "game/UI/Elements/Shop/NoAdsOfferPopup.h"

#include "game/UI/Elements/Shop/ShopOfferCommands.h"

namespace korvel::Plovets::UI::Elements::Shop {

// Shows the no-ads tile and holds back the no-thanks button until a timer ends. The tile is set up
// once, while the button and its timer start afresh on each opening. The timer's id is the shared
// state: it tells a running timer from one that was cancelled or replaced.
void NoAdsOfferPopup::InitializeTile() {
    auto* tile = noAdsDisplayElement.Get();
    if (initialized_ || tile == nullptr || !property)
        return;
    initialized_ = true;
    // The first offer of this type wins. It must be on the tile before Setup, which fills the tile
    // and follows the offer only if it finds one.
    for (const auto& offer : property->Offers) {
        if (offer && offer->OfferType() == Type) {
            tile->offer = offer;
            break;
        }
    }
    tile->Setup(nullptr, ShopOfferCommands::PurchaseOf(property), ShopOfferCommands::PriceOf(property),
                0);
}

void NoAdsOfferPopup::OnOpened() {
    ShowNoThanks(false);
    if (property) {
        InitializeTile();
        // The store's price may have come since the last opening.
        if (auto* tile = noAdsDisplayElement.Get(); tile != nullptr && tile->offer)
            tile->UpdateContainer();
    }
    Opened();
    StartNoThanksTimer();
    UiPanel::OnOpened();
}

void NoAdsOfferPopup::OnClosed() {
    Closed();
    CancelNoThanksTimer();
    UiPanel::OnClosed();
}

void NoAdsOfferPopup::StartNoThanksTimer() {
    // Cancelling first keeps at most one timer pending for the popup.
    CancelNoThanksTimer();
    auto timers = property ? property->Timers : nullptr;
    // With no timer service nothing would ever reveal the button, so it shows at once.
    if (!timers) {
        ShowNoThanks(true);
        return;
    }
    // The timer may end after this popup is gone: it then finds no popup to touch.
    engine::Handle<NoAdsOfferPopup> self = this;
    // The id must still match. If the popup closes and reopens within the delay, the stored id is
    // empty or a newer one, and a late end of the old timer changes nothing.
    noThanksTimer_ = timers->RegisterTimer(noThanksButtonDelay, [self](const std::string& id) {
        auto* popup = self.Get();
        if (popup != nullptr && !id.empty() && id == popup->noThanksTimer_)
            popup->ShowNoThanks(true);
    });
}

void NoAdsOfferPopup::CancelNoThanksTimer() {
    if (noThanksTimer_.empty())
        return;
    if (property && property->Timers)
        property->Timers->CancelTimer(noThanksTimer_);
    // Cleared even when there is no service to cancel with, so the old id can no longer match.
    noThanksTimer_.clear();
}

void NoAdsOfferPopup::ShowNoThanks(bool shown) {
    if (auto* button = noThanksButton.Get())
        button->SetActive(shown);
}

bool NoAdsOfferPopup::IsNoThanksShown() const {
    const auto* button = noThanksButton.Get();
    return button != nullptr && button->activeSelf();
}

void NoAdsOfferPopup::ClosePanelCommand() {
    ShowNoThanks(false);
    RequestClose(true);
}

}  // namespace korvel::Plovets::UI::Elements::Shop
