// One tile of the shop: what an offer gives ("1000", "x3", "01:30") and the price it asks now
// in the display of its kind, with the time left until its price ladder resets. A press asks
// the shop to buy the offer; the tile refreshes after every attempt.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/shopsystem/IShopOfferProcessor.h"
#include "commons/shopsystem/ShopOfferBase.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/Shop/CostDisplayElement.h"

namespace korvel::Plovets::UI::Elements::Shop {

class ShopOfferDisplayElement final : public engine::Component {
public:
    using Offer = std::shared_ptr<korvel::Commons::ShopSystem::ShopOfferBase>;
    using PurchaseCompleted = korvel::Commons::ShopSystem::IShopOfferProcessor::ProcessingCompleteCallback;
    using PurchaseAttempted = std::function<void(const Offer&, PurchaseCompleted)>;
    using DisplayStateChanged = std::function<void(ShopOfferDisplayElement&, bool shown)>;
    using IapPrice = std::function<std::string(const std::string& productKey)>;

    Offer offer;
    engine::Handle<CostDisplayElement> freeCostDisplayElement;
    engine::Handle<CostDisplayElement> coinCostDisplayElement;
    engine::Handle<CostDisplayElement> rvCostDisplayElement;
    engine::Handle<CostDisplayElement> iapCostDisplayElement;
    // The display of a price in another wallet currency (gems); the coin display when not given.
    engine::Handle<CostDisplayElement> gemCostDisplayElement;
    engine::Handle<engine::Text> amountTxt;
    engine::Handle<engine::Text> costResetRemainingTimeTxt;

    void Setup(DisplayStateChanged displayStateChanged, PurchaseAttempted purchaseAttempted,
               IapPrice getIapPrice, int priorityOrder);
    void UpdateContainer();
    void TryPurchase();
    void OnRvStateChanged(bool isRvEnabled);
    void Show();
    void Hide();
    void Clear();

    [[nodiscard]] const Offer& GetOffer() const { return offer; }
    [[nodiscard]] int PriorityOrder() const { return priorityOrder_; }

protected:
    void OnDestroy() override { Clear(); }

private:
    void ShowCost();
    void ResetTimerTicked(int secondsLeft);
    void ResetTimerEnded();

    DisplayStateChanged displayStateChanged_;
    PurchaseAttempted purchaseAttempted_;
    IapPrice getIapPrice_;
    int priorityOrder_ = 0;
    engine::Subscription costChanged_;
    engine::Subscription timerTicked_;
    engine::Subscription timerEnded_;
};

}  // namespace korvel::Plovets::UI::Elements::Shop
