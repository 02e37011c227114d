// The shop tab's view model, made once for the run: which section to bring into view, whether
// this is a developer test device, whether the shop's processor is up and no-ads is owned, the
// offers to show, the buy command and the store's price words, and the events the open panel
// follows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commons/shopsystem/IShopOfferProcessor.h"
#include "commons/shopsystem/ShopOfferBase.h"
#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Event.h"

namespace korvel::Plovets::UI::Elements::Shop {

class ShopPanelProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    using Offer = std::shared_ptr<korvel::Commons::ShopSystem::ShopOfferBase>;
    using PurchaseCompleted = korvel::Commons::ShopSystem::IShopOfferProcessor::ProcessingCompleteCallback;

    [[nodiscard]] bool UsesOverlay() const override { return false; }

    std::string ShopSectionToOpen;
    bool IsTestDevice = false;
    bool IsShopOfferProcessorInitialized = false;
    bool IsNoAdsEnabled = false;
    // The shop's offers in its own order; the panel sorts them into its sections.
    std::vector<Offer> Offers;

    std::function<void(const Offer&, PurchaseCompleted)> OnPurchaseAttempted;
    std::function<std::string(const std::string& productKey)> GetIapPrice;

    engine::Event<> OnNoAdsEnabled;
    engine::Event<bool> OnRvStateChanged;
    engine::Event<> OnShopOfferProcessorInitialized;
    engine::Event<bool, const std::string&> OnPurchaseAttemptCompleted;

    void TriggerNoAdsEnabled() { OnNoAdsEnabled.Raise(); }
    void TriggerRvStateChanged(bool isRvAvailable) { OnRvStateChanged.Raise(isRvAvailable); }
    void TriggerShopOfferProcessorInitialized() { OnShopOfferProcessorInitialized.Raise(); }
    void TriggerPurchaseAttemptCompleted(bool isSuccessful, const std::string& message) {
        OnPurchaseAttemptCompleted.Raise(isSuccessful, message);
    }
};

}  // namespace korvel::Plovets::UI::Elements::Shop
