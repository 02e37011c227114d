// The view model the coin offer and no-ads offer popups share: whether this is a developer
// test device, the shop's offers, the close and buy commands, the store's price words, the timers the popups time
// their buttons with, and the events the open popup follows. The open popup answers
// GetUISpawnerSettings with where its bought coins fly from.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commons/shopsystem/IShopOfferProcessor.h"
#include "commons/shopsystem/ShopOfferBase.h"
#include "commons/sorbel/Elements/IPanelProperty.h"
#include "commons/timersystem/ITimerSystem.h"
#include "engine/core/Event.h"
#include "game/UI/Feedback/PoolableUISpawnerSettings.h"

namespace korvel::Plovets::UI::Elements::Shop {

class ShopOfferPopupProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    using Offer = std::shared_ptr<korvel::Commons::ShopSystem::ShopOfferBase>;
    using PurchaseCompleted = korvel::Commons::ShopSystem::IShopOfferProcessor::ProcessingCompleteCallback;
    using SpawnerSettings = std::shared_ptr<const Feedback::PoolableUISpawnerSettings>;

    [[nodiscard]] bool UsesOverlay() const override { return true; }

    bool IsTestDevice = false;
    // The shop's offers in its own order; each popup takes those of its kind.
    std::vector<Offer> Offers;
    std::function<void(const std::string& offerType, bool playHapticFeedback)> OnClosePanelCommand;
    std::function<void(const Offer&, PurchaseCompleted)> OnPurchaseAttempted;
    std::function<std::string(const std::string& productKey)> GetIapPrice;
    // Game time for the no-ads popup's no-thanks delay; none shows the button at once.
    std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> Timers;

    engine::Event<> OnShopOfferProcessorInitialized;
    engine::Event<bool, const std::string&> OnPurchaseAttemptCompleted;
    // Set by the open popup, cleared when it closes.
    std::function<SpawnerSettings()> GetUISpawnerSettings;

    void TriggerShopOfferProcessorInitialized() { OnShopOfferProcessorInitialized.Raise(); }
    void TriggerPurchaseAttemptCompleted(bool isSuccessful, const std::string& message) {
        OnPurchaseAttemptCompleted.Raise(isSuccessful, message);
    }
    // None when no popup answers.
    [[nodiscard]] SpawnerSettings TriggerGetUISpawnerSettings() const {
        return GetUISpawnerSettings ? GetUISpawnerSettings() : nullptr;
    }
};

}  // namespace korvel::Plovets::UI::Elements::Shop
