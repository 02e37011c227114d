// What the coin offer and no-ads offer popups share: a developer test device's label, the
// message line for a refused purchase, closing by a click on the dim, and following the
// purchases made from them while open (one that went through closes the popup, a refusal
// with a reason shows it).
#pragma once

#include <string>

#include "commons/sorbel/Domain/InteractionType.h"
#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/Common/NotificationMessage.h"
#include "game/UI/Elements/Shop/ShopOfferPopupProperty.h"

namespace korvel::Plovets::UI::Elements::Shop {

class ShopOfferPopupPanel : public korvel::Commons::Sorbel::UiPanel<ShopOfferPopupProperty> {
public:
    engine::Handle<engine::GameObject> testDeviceIndicator;
    engine::Handle<engine::Animator> notificationMsgAnimator;
    std::string displayTriggerId = NotificationMessage::DefaultDisplayTrigger;
    engine::Handle<engine::Text> notificationMsgTxt;

    // The offer type the presenter knows this popup by ("Coin", "NoAds").
    [[nodiscard]] virtual const char* OfferType() const = 0;
    // The player's close: the close or no-thanks button, or a click on the dim.
    virtual void ClosePanelCommand() { RequestClose(true); }
    void OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type, int priority) override {
        if (type == korvel::Commons::Sorbel::InteractionType::Click && priority == 0)
            ClosePanelCommand();
    }

protected:
    // The shared part of opening; the framework's opened step stays the popup's own.
    void Opened() {
        if (auto* text = notificationMsgTxt.Get())
            text->gameObject().SetActive(false);
        if (!property)
            return;
        engine::Handle<ShopOfferPopupPanel> self = this;
        purchaseAttemptCompleted_ = property->OnPurchaseAttemptCompleted.SubscribeScoped(
            [self](bool isSuccessful, const std::string& message) {
                if (auto* popup = self.Get())
                    popup->PurchaseAttemptCompleted(isSuccessful, message);
            });
        if (auto* indicator = testDeviceIndicator.Get())
            indicator->SetActive(property->IsTestDevice);
    }
    void Closed() { purchaseAttemptCompleted_ = {}; }
    // Before a purchase that went through closes the popup.
    virtual void PurchaseSucceeded() {}
    void RequestClose(bool playHapticFeedback) {
        if (property && property->OnClosePanelCommand)
            property->OnClosePanelCommand(OfferType(), playHapticFeedback);
    }

private:
    void PurchaseAttemptCompleted(bool isSuccessful, const std::string& message) {
        if (isSuccessful) {
            PurchaseSucceeded();
            RequestClose(false);
            return;
        }
        if (!message.empty())
            NotificationMessage::Show(notificationMsgTxt, notificationMsgAnimator,
                                      displayTriggerId, message);
    }

    engine::Subscription purchaseAttemptCompleted_;
};

}  // namespace korvel::Plovets::UI::Elements::Shop
