// Presents the shop tab: opens "ShopPanel" at a currency's section, follows the rewarded
// video's availability (asked when the panel opens and whenever the ads report a change while it
// is open, never frame by frame), and buys a tile's offer through the shop behind the input
// blocker. A purchase that went through reserves its amounts on the top bar, shows the
// purchase-completed popup and, once that is closed, flies the rewards into the top bar.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "commons/iapsystem/IIAPPurchaseListener.h"
#include "commons/shopsystem/ShopOfferBase.h"
#include "commons/shopsystem/ShopSystem.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "game/UI/Elements/Shop/ShopPanelProperty.h"
#include "game/UI/Feedback/ShopOfferFeedback.h"
#include "game/UI/Feedback/UIFeedbackController.h"
#include "game/UI/Navigation/IShopTabView.h"
#include "game/UI/Views/Blockers/InputBlockerView.h"
#include "game/UI/Views/ShopProcessorConnection.h"
#include "game/UI/Views/ShopPurchase.h"
#include "game/UI/Views/ShopPurchaseCompletedView.h"

namespace korvel::Plovets::UI::Views {

class ShopView final : public Navigation::IShopTabView,
                       public korvel::Commons::IapSystem::IIAPPurchaseListener {
public:
    using Offer = std::shared_ptr<korvel::Commons::ShopSystem::ShopOfferBase>;

    struct Services {
        std::shared_ptr<korvel::Commons::ShopSystem::ShopSystem> shop;
        // Takes the presses while the store answers; may be null.
        std::shared_ptr<Blockers::InputBlockerView> inputBlocker;
        // The haptic and the UI's button-press effect.
        std::function<void()> buttonFeedback;
        std::function<bool()> isTestDevice;
        std::function<bool()> isNoAdsEnabled;
    };

    ShopView(korvel::Commons::Sorbel::Sorbel& root, Services services);

    // The feedback controller, the purchase-completed view and the navigation's callback for
    // when that popup is closed.
    void Initialize(std::weak_ptr<Feedback::UIFeedbackController> feedback,
                    std::shared_ptr<ShopPurchaseCompletedView> purchaseCompletedView,
                    std::function<void()> onPurchaseCompletedPopupClosed);

    void OpenPanel(const std::string& shopSectionToOpen) override;
    void ClosePanel() override;
    void Update() override;

    void OnIAPPurchased(const std::string&, korvel::Commons::IapSystem::ProductActivationType) override {}
    void OnNoAdsUnlocked() override;
    void OnForcedAdsStateChanged(korvel::Commons::IapSystem::ForcedAdsState) override {}

    [[nodiscard]] const std::shared_ptr<Elements::Shop::ShopPanelProperty>& Property() const {
        return property_;
    }
    [[nodiscard]] bool IsPanelOpen() const { return isPanelOpen_; }
    // How often the view has asked for the rewarded video's availability.
    [[nodiscard]] int RvAvailabilityQueries() const { return rvQueries_; }
    [[nodiscard]] std::string GetIapPrice(const std::string& productKey) const {
        return processor_.PriceText(productKey);
    }

    // What the reward feedback needs of an offer (a bundle with its contents).
    [[nodiscard]] static Feedback::ShopOfferFeedback FeedbackOf(
        const korvel::Commons::ShopSystem::ShopOfferBase& offer);

private:
    void OnPurchaseAttempted(const Offer& offer,
                             Elements::Shop::ShopPanelProperty::PurchaseCompleted onComplete);
    void OnPurchaseAnswered(bool success, const std::string& message);
    // Asks whether a rewarded video can show now and tells the panel when that changed.
    void AskRvAvailability();

    korvel::Commons::Sorbel::Sorbel& root_;
    Services services_;
    std::shared_ptr<Elements::Shop::ShopPanelProperty> property_;
    std::weak_ptr<Feedback::UIFeedbackController> feedback_;
    std::shared_ptr<ShopPurchaseCompletedView> purchaseCompletedView_;
    std::function<void()> onPurchaseCompletedPopupClosed_;
    ShopProcessorConnection processor_;
    std::optional<bool> isRvAvailable_;
    engine::Subscription adAvailabilityChanged_;
    // The processor whose change reports it hears (set at the first question).
    const void* availabilitySource_ = nullptr;
    int rvQueries_ = 0;
    bool isPanelOpen_ = false;
    ShopPurchase purchase_;
};

}  // namespace korvel::Plovets::UI::Views
