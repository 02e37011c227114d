// Presents the shop's two popups that sell outside the shop tab, over a level or the
// bookstore: the coin offer ("Coin": "CoinOfferPopup", for a player short of coins) and the
// no-ads offer ("NoAds": "NoAdsOfferPopup"). In a level an open popup holds the level clock
// and leaves only the top coin counter on the bar; closing it without a purchase gives both
// back. A purchase goes through the shop behind the input blocker; one that went through
// shows the purchase-completed popup, and closing that flies the bought coins into the bar.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/iapsystem/IIAPPurchaseListener.h"
#include "commons/shopsystem/ShopSystem.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "commons/timersystem/ITimerSystem.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/UI/Elements/Shop/ShopOfferPopupProperty.h"
#include "game/UI/Feedback/UIFeedbackController.h"
#include "game/UI/Views/Blockers/InputBlockerView.h"
#include "game/UI/Views/IShopOfferPopupView.h"
#include "game/UI/Views/ShopProcessorConnection.h"
#include "game/UI/Views/ShopPurchase.h"
#include "game/UI/Views/ShopPurchaseCompletedView.h"
#include "game/UI/Views/TopIndicatorsView.h"

namespace korvel::Plovets::UI::Views {

class ShopOfferPopupView final : public IShopOfferPopupView,
                                 public korvel::Commons::IapSystem::IIAPPurchaseListener {
public:
    using Property = Elements::Shop::ShopOfferPopupProperty;

    struct Services {
        std::function<bool()> isTestDevice;
        // May be null: no haptic request is made then.
        std::shared_ptr<Infrastructure::HapticSystem> haptics;
        std::function<void(bool paused)> pauseLevelTimer;
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timers;
    };

    ShopOfferPopupView(korvel::Commons::Sorbel::Sorbel& root, Services services);
    ShopOfferPopupView(const ShopOfferPopupView&) = delete;
    ShopOfferPopupView& operator=(const ShopOfferPopupView&) = delete;

    // The shop may come up after the UI: until it is given here the popups sell nothing and
    // a purchase is refused at once.
    void Initialize(std::weak_ptr<Feedback::UIFeedbackController> feedback,
                    std::shared_ptr<Blockers::InputBlockerView> inputBlockerView,
                    std::weak_ptr<TopIndicatorsView> topIndicatorsView,
                    std::shared_ptr<ShopPurchaseCompletedView> purchaseCompletedView,
                    std::shared_ptr<korvel::Commons::ShopSystem::ShopSystem> shop);

    // Any type but "Coin" and "NoAds" opens and closes nothing.
    void OpenPanel(const std::string& offerType) override;
    void ClosePanel(const std::string& offerType) { OnClosePanelCommand(offerType, false); }
    void LevelStarted() { inLevel_ = true; }
    void LevelResulting() { inLevel_ = false; }
    // A level left without a result (its home button) is left all the same.
    void ReturnedToMainMenu() { inLevel_ = false; }

    void OnIAPPurchased(const std::string&, korvel::Commons::IapSystem::ProductActivationType) override {}
    void OnNoAdsUnlocked() override {}
    void OnForcedAdsStateChanged(korvel::Commons::IapSystem::ForcedAdsState) override {}

    [[nodiscard]] const std::shared_ptr<Property>& GetProperty() const { return property_; }
    [[nodiscard]] bool InLevel() const { return inLevel_; }
    [[nodiscard]] bool PurchaseComplete() const { return purchaseComplete_; }
    // The popup element of an offer type; null for a type that has none.
    [[nodiscard]] static const char* PopupOf(const std::string& offerType);

private:
    void OnClosePanelCommand(const std::string& offerType, bool playHapticFeedback);
    void CloseCoinOfferPopup();
    void CloseNoAdsOfferPopup();
    void OnPurchaseAttempted(const Property::Offer& offer, Property::PurchaseCompleted onComplete);
    void OnPurchaseAnswered(bool success, const std::string& message);
    void OnPurchaseCompletedPopupClosed(const Property::Offer& offer);
    void PlayButtonFeedback(const char* popup) const;
    [[nodiscard]] std::shared_ptr<TopIndicatorsView> TopIndicators() const {
        return topIndicatorsView_.lock();
    }

    korvel::Commons::Sorbel::Sorbel& root_;
    Services services_;
    std::shared_ptr<Property> property_;
    std::weak_ptr<Feedback::UIFeedbackController> feedback_;
    std::shared_ptr<Blockers::InputBlockerView> inputBlockerView_;
    std::weak_ptr<TopIndicatorsView> topIndicatorsView_;
    std::shared_ptr<ShopPurchaseCompletedView> purchaseCompletedView_;
    ShopProcessorConnection processor_;
    ShopPurchase purchase_;
    bool purchaseComplete_ = false;
    bool inLevel_ = false;
    Property::SpawnerSettings spawnerSettings_;
};

}  // namespace korvel::Plovets::UI::Views
