// Opening and closing the purchase-completed popup.
#include "game/UI/Views/ShopPurchaseCompletedView.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UIEvents.h"

namespace korvel::Plovets::UI::Views {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Fills one shared property for the popup and holds a single follow-up, onPanelClosed_, from
// PurchaseCompleted until the close command takes it. The property's close command is bound once,
// here, and leads back to ClosePanelCommand. The popup status event is raised only when the root
// reports that the open or close succeeded.
ShopPurchaseCompletedView::ShopPurchaseCompletedView(korvel::Commons::Sorbel::Sorbel& root,
                                                     Services services)
    : root_(root),
      services_(std::move(services)),
      property_(std::make_shared<Elements::Shop::ShopPurchaseCompletedPopupProperty>()) {
    property_->OnClosePanelCommand = [this] { ClosePanelCommand(); };
}

void ShopPurchaseCompletedView::PurchaseCompleted(const std::string& purchasedItem,
                                                  std::function<void()> onPanelClosed) {
    onPanelClosed_ = std::move(onPanelClosed);
    property_->PurchasedItem = purchasedItem;
    // With the popup already up, the new item and follow-up simply take the place of the old ones,
    // with no second open or status event.
    if (root_.IsActive(UIElementNames::ShopPurchaseCompletedPopup))
        return;
    auto opened = root_.Open(UIElementNames::ShopPurchaseCompletedPopup, property_);
    if (opened.IsSuccess()) {
        UIEvents::TriggerPaymentCompletedPopupStatusChanged(true);
    } else {
        DebugWrapper::LogError("ShopPurchaseCompletedPopup did not open successfully. Error: " +
                               opened.error().message());
        // Nothing will close it: the purchase's follow-up runs now rather than never.
        if (auto closed = std::exchange(onPanelClosed_, {}))
            closed();
    }
}

void ShopPurchaseCompletedView::ClosePanelCommand() {
    if (root_.IsActive(UIElementNames::ShopPurchaseCompletedPopup)) {
        // Needs both a level under way and the item "NoAds"; the same purchase made from the main
        // menu resumes nothing.
        if (inLevel_ && property_->PurchasedItem == "NoAds" && services_.resumeStage)
            services_.resumeStage();
        auto closed = root_.Close(UIElementNames::ShopPurchaseCompletedPopup);
        if (closed.IsSuccess())
            UIEvents::TriggerPaymentCompletedPopupStatusChanged(false);
        else
            DebugWrapper::LogError("ShopPurchaseCompletedPopup did not close successfully. Error: " +
                                   closed.error().message());
    }
    if (services_.buttonFeedback)
        services_.buttonFeedback();
    // Moved out before it runs, so a follow-up that starts another PurchaseCompleted keeps the new
    // one, and a repeated close command finds nothing left to run.
    if (auto closed = std::exchange(onPanelClosed_, {}))
        closed();
}

}  // namespace korvel::Plovets::UI::Views
