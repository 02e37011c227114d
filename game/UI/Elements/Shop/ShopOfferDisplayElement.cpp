// Filling a shop tile from its offer and following the offer's price and countdown.
#include "game/UI/Elements/Shop/ShopOfferDisplayElement.h"

#include "engine/core/GameObject.h"
#include "game/Monetization/Shop/ShopOfferDisplayText.h"

namespace korvel::Plovets::UI::Elements::Shop {

using korvel::Plovets::Monetization::Shop::ShopOfferDisplayText;

// Binds a tile to its offer and keeps its amount, price and countdown in step with it. Setup
// stores the callbacks before the first fill, because an IAP price is asked for through one of
// them. After that a cost change redraws the price alone, while a timer's end or a finished
// purchase attempt refreshes the amount as well. The offer has to be assigned before Setup, or no
// listeners are added.
void ShopOfferDisplayElement::Setup(DisplayStateChanged displayStateChanged,
                                    PurchaseAttempted purchaseAttempted, IapPrice getIapPrice,
                                    int priorityOrder) {
    displayStateChanged_ = std::move(displayStateChanged);
    purchaseAttempted_ = std::move(purchaseAttempted);
    getIapPrice_ = std::move(getIapPrice);
    priorityOrder_ = priorityOrder;
    UpdateContainer();
    if (!offer)
        return;
    // The offer is shared and can outlive the tile, so its listeners hold a handle and do nothing
    // once the tile is gone.
    engine::Handle<ShopOfferDisplayElement> self = this;
    costChanged_ = offer->OnCostChanged.SubscribeScoped([self](const auto&) {
        if (auto* tile = self.Get())
            tile->ShowCost();
    });
    timerTicked_ = offer->OnCostResetTimerTickedASecond.SubscribeScoped([self](int left) {
        if (auto* tile = self.Get())
            tile->ResetTimerTicked(left);
    });
    timerEnded_ = offer->OnCostResetTimerEnded.SubscribeScoped([self] {
        if (auto* tile = self.Get())
            tile->ResetTimerEnded();
    });
}

// Drops the callbacks and listeners but keeps the offer and the words on the tile. A press after
// this does nothing until Setup runs again.
void ShopOfferDisplayElement::Clear() {
    displayStateChanged_ = nullptr;
    purchaseAttempted_ = nullptr;
    getIapPrice_ = nullptr;
    costChanged_ = {};
    timerTicked_ = {};
    timerEnded_ = {};
}

void ShopOfferDisplayElement::UpdateContainer() {
    if (!offer)
        return;
    if (auto* text = amountTxt.Get())
        text->SetText(ShopOfferDisplayText::Amount(*offer));
    ShowCost();
}

void ShopOfferDisplayElement::ShowCost() {
    // All displays are hidden first, so a price that changes kind never leaves two showing. For a
    // kind of "Coin" with the text "900", the five go dark, the coin display gets "900" and its
    // background, and only that one is shown again.
    for (auto* display : {freeCostDisplayElement.Get(), coinCostDisplayElement.Get(),
                          rvCostDisplayElement.Get(), iapCostDisplayElement.Get(),
                          gemCostDisplayElement.Get()}) {
        if (display != nullptr)
            display->gameObject().SetActive(false);
    }
    if (!offer)
        return;
    const auto price = ShopOfferDisplayText::Price(
        offer->Cost(), [this](const std::string& key) {
            return getIapPrice_ ? getIapPrice_(key) : std::string();
        });
    CostDisplayElement* display = nullptr;
    if (price.kind == "Free")
        display = freeCostDisplayElement.Get();
    else if (price.kind == "RV")
        display = rvCostDisplayElement.Get();
    else if (price.kind == "IAP")
        display = iapCostDisplayElement.Get();
    else if (price.kind == "Coin")
        display = coinCostDisplayElement.Get();
    else
        display = gemCostDisplayElement ? gemCostDisplayElement.Get() : coinCostDisplayElement.Get();
    // An IAP price that is still empty is written all the same, so that an earlier price does not
    // linger on the tile.
    if (display == nullptr)
        return;
    // Free and video prices keep the words they were made with.
    if (!price.text.empty() || (price.kind != "Free" && price.kind != "RV"))
        display->ChangeCostText(price.text);
    // A restricted payment only swaps the background; the price stays readable.
    display->ChangeState(!offer->IsCostPaymentRestricted());
    display->gameObject().SetActive(true);
}

void ShopOfferDisplayElement::ResetTimerTicked(int secondsLeft) {
    if (auto* text = costResetRemainingTimeTxt.Get())
        text->SetText(ShopOfferDisplayText::ResetCountdown(secondsLeft));
}

void ShopOfferDisplayElement::ResetTimerEnded() {
    if (auto* text = costResetRemainingTimeTxt.Get())
        text->SetText("");
    // Reads both amount and cost from the offer again, where a tick touches only the countdown.
    UpdateContainer();
}

void ShopOfferDisplayElement::TryPurchase() {
    if (!purchaseAttempted_ || !offer)
        return;
    engine::Handle<ShopOfferDisplayElement> self = this;
    // The outcome is ignored: bought or refused, the tile redraws from the offer's present state.
    // The answer may come after the tile is destroyed, hence the handle.
    purchaseAttempted_(offer, [self](bool, const std::string&) {
        if (auto* tile = self.Get())
            tile->UpdateContainer();
    });
}

// Swaps the icons inside the video display only; whether that display is shown stays with
// ShowCost.
void ShopOfferDisplayElement::OnRvStateChanged(bool isRvEnabled) {
    if (auto* display = rvCostDisplayElement.Get())
        display->OnRvAvailabilityChanged(isRvEnabled);
}

void ShopOfferDisplayElement::Show() {
    // The object is switched before the callback, so whoever hears it finds the tile already in
    // its new state.
    gameObject().SetActive(true);
    if (displayStateChanged_)
        displayStateChanged_(*this, true);
}

void ShopOfferDisplayElement::Hide() {
    // Hiding keeps the offer's listeners, so a hidden tile goes on following its price.
    gameObject().SetActive(false);
    if (displayStateChanged_)
        displayStateChanged_(*this, false);
}

}  // namespace korvel::Plovets::UI::Elements::Shop
