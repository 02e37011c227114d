// Opening and closing the shop's offer popups and buying from them.
#include "game/UI/Views/ShopOfferPopupView.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UIEvents.h"
#include "game/UI/Views/ButtonFeedback.h"
#include "game/UI/Views/ShopView.h"

namespace korvel::Plovets::UI::Views {

using korvel::Commons::Utility::Debug::DebugWrapper;

namespace {

// Opens, closes and sells from two offer popups that share one property, with the offer type
// choosing the popup element. inLevel_ decides whether the level clock and the top bar are
// touched, and purchaseComplete_ decides what closing gives back. A purchase runs from
// OnPurchaseAttempted through purchase_ to OnPurchaseAnswered, then to the purchase-completed
// popup, and ends in OnPurchaseCompletedPopupClosed. Initialize supplies the views and the shop,
// and OpenPanel resets the purchase flag for each new showing.
constexpr const char* CoinOffer = "Coin";
constexpr const char* NoAdsOffer = "NoAds";

}  // namespace

ShopOfferPopupView::ShopOfferPopupView(korvel::Commons::Sorbel::Sorbel& root, Services services)
    : root_(root), services_(std::move(services)), property_(std::make_shared<Property>()) {
    property_->OnClosePanelCommand = [this](const std::string& offerType, bool playHaptic) {
        OnClosePanelCommand(offerType, playHaptic);
    };
    property_->OnPurchaseAttempted = [this](const Property::Offer& offer,
                                            Property::PurchaseCompleted onComplete) {
        OnPurchaseAttempted(offer, std::move(onComplete));
    };
    // The price is looked up when asked for, so a shop connected later is used without setting
    // this again.
    property_->GetIapPrice = [this](const std::string& key) { return processor_.PriceText(key); };
    property_->Timers = services_.timers;
}

// The match is exact and case-sensitive: "Coin" gives the coin popup, while "coin" gives null.
const char* ShopOfferPopupView::PopupOf(const std::string& offerType) {
    if (offerType == CoinOffer)
        return UIElementNames::CoinOfferPopup;
    if (offerType == NoAdsOffer)
        return UIElementNames::NoAdsOfferPopup;
    return nullptr;
}

void ShopOfferPopupView::Initialize(std::weak_ptr<Feedback::UIFeedbackController> feedback,
                                    std::shared_ptr<Blockers::InputBlockerView> inputBlockerView,
                                    std::weak_ptr<TopIndicatorsView> topIndicatorsView,
                                    std::shared_ptr<ShopPurchaseCompletedView> purchaseCompletedView,
                                    std::shared_ptr<korvel::Commons::ShopSystem::ShopSystem> shop) {
    feedback_ = std::move(feedback);
    inputBlockerView_ = std::move(inputBlockerView);
    topIndicatorsView_ = std::move(topIndicatorsView);
    purchaseCompletedView_ = std::move(purchaseCompletedView);
    // The offers are filled in before the processor is connected, so listeners of the initialized
    // trigger find them in place. Without a shop the list is left as it was.
    if (shop)
        property_->Offers = shop->Parameters().offers;
    processor_.Connect(std::move(shop), [this] { property_->TriggerShopOfferProcessorInitialized(); });
}

void ShopOfferPopupView::OpenPanel(const std::string& offerType) {
    const char* popup = PopupOf(offerType);
    if (popup == nullptr)
        return;
    // Set before the active check, so the flag is refreshed even when the popup is already open.
    property_->IsTestDevice = services_.isTestDevice && services_.isTestDevice();
    if (root_.IsActive(popup))
        return;
    auto opened = root_.Open(popup, property_);
    if (!opened.IsSuccess()) {
        DebugWrapper::LogError(std::string(popup) + " did not open successfully. Error: " +
                               opened.error().message());
        return;
    }
    // Clears the result of an earlier purchase. If it stayed true, closing this popup unbought in
    // a level would leave the clock paused.
    purchaseComplete_ = false;
    // Reached only after a successful Open, so a popup that fails to appear never stops the clock.
    if (inLevel_) {
        if (auto top = TopIndicators())
            top->OpenTopCoinIndicatorOnly();
        if (services_.pauseLevelTimer)
            services_.pauseLevelTimer(true);
    }
    // Only the no-ads popup announces its status; CloseNoAdsOfferPopup sends the matching false.
    if (offerType == NoAdsOffer)
        UIEvents::TriggerNoAdsOfferPopupStatusChanged(true);
}

void ShopOfferPopupView::OnClosePanelCommand(const std::string& offerType, bool playHapticFeedback) {
    const char* popup = PopupOf(offerType);
    if (popup == nullptr)
        return;
    if (offerType == CoinOffer)
        CloseCoinOfferPopup();
    else
        CloseNoAdsOfferPopup();
    if (playHapticFeedback)
        PlayButtonFeedback(popup);
}

// An inactive popup returns at once, so a repeated close cannot resume the clock a second time.
void ShopOfferPopupView::CloseCoinOfferPopup() {
    if (!root_.IsActive(UIElementNames::CoinOfferPopup))
        return;
    // Over the extra-time offer the bar and the clock are that offer's to give back.
    if (inLevel_ && !root_.IsActive(UIElementNames::ExtraTimeOfferPopup)) {
        auto top = TopIndicators();
        // After a purchase the clock is left paused and the bottom coin indicator is opened.
        // Without one, the bar returns to its level state and the clock runs again.
        if (purchaseComplete_) {
            if (top)
                top->OpenBotCoinIndicator();
        } else {
            if (top)
                top->StageStarted();
            if (services_.pauseLevelTimer)
                services_.pauseLevelTimer(false);
        }
    }
    auto closed = root_.Close(UIElementNames::CoinOfferPopup);
    if (!closed.IsSuccess())
        DebugWrapper::LogError("CoinOfferPopup did not close successfully. Error: " +
                               closed.error().message());
}

void ShopOfferPopupView::CloseNoAdsOfferPopup() {
    if (!root_.IsActive(UIElementNames::NoAdsOfferPopup))
        return;
    if (inLevel_) {
        auto top = TopIndicators();
        if (purchaseComplete_) {
            // The clock waits for the purchase-completed popup to be closed.
            if (top)
                top->OpenTopCoinIndicatorOnly();
        } else {
            if (top)
                top->StageStarted();
            if (services_.pauseLevelTimer)
                services_.pauseLevelTimer(false);
        }
    }
    auto closed = root_.Close(UIElementNames::NoAdsOfferPopup);
    // False is announced only once the popup has really closed. On failure it may still be on
    // screen, so listeners keep the open status.
    if (closed.IsSuccess())
        UIEvents::TriggerNoAdsOfferPopupStatusChanged(false);
    else
        DebugWrapper::LogError("NoAdsOfferPopup did not close successfully. Error: " +
                               closed.error().message());
}

void ShopOfferPopupView::PlayButtonFeedback(const char* popup) const {
    ButtonFeedback(root_, services_.haptics, popup, "OnClosePanelCommand").Play();
}

void ShopOfferPopupView::OnPurchaseAttempted(const Property::Offer& offer,
                                             Property::PurchaseCompleted onComplete) {
    ButtonFeedback(root_, services_.haptics, "ShopOfferPopup", "OnPurchaseAttempted").Play();
    // Either pointer may be null here, when Initialize has not supplied it. The first callback
    // only passes a result to the popup, while the second also runs the full handling in
    // OnPurchaseAnswered.
    purchase_.Start(
        processor_.Get(), inputBlockerView_.get(), offer, std::move(onComplete),
        [this](bool success, const std::string& message) {
            property_->TriggerPurchaseAttemptCompleted(success, message);
        },
        [this](bool success, const std::string& message) { OnPurchaseAnswered(success, message); });
}

void ShopOfferPopupView::OnPurchaseAnswered(bool success, const std::string& message) {
    // The offer is taken out of purchase_ first and kept locally, since the rest of this method
    // and the later popup callback need it.
    auto offer = purchase_.TakeOffer();
    // The settings are asked for before the trigger below closes the popup that supplies them, and
    // are kept for the coin flight.
    spawnerSettings_ = property_->TriggerGetUISpawnerSettings();
    // Must be set before the completed trigger: closing the popup reads this flag to choose
    // between keeping the clock paused and resuming it.
    purchaseComplete_ = success;
    if (auto done = purchase_.TakeCompletion())
        done(success, message);
    // The blocker is lifted on failure too, otherwise input would stay blocked after a refused
    // purchase.
    if (inputBlockerView_)
        inputBlockerView_->Close();
    // A purchase that went through closes the popup that made it.
    property_->TriggerPurchaseAttemptCompleted(success, message);
    if (!success || !offer)
        return;
    // Comes after the popup has closed, because that closing opens an indicator again in a level.
    if (auto top = TopIndicators())
        top->CloseAllIndicators();
    // The offer is captured by copy, as the callback can run long after this method has returned.
    auto closed = [this, offer] { OnPurchaseCompletedPopupClosed(offer); };
    // Without a purchase-completed view the last step runs at once, so the feedback for the
    // purchase is not lost.
    if (purchaseCompletedView_)
        purchaseCompletedView_->PurchaseCompleted(offer->OfferType(), std::move(closed));
    else
        closed();
}

// Last step of a purchase. It uses the settings saved in OnPurchaseAnswered, unless the extra-time
// offer is still open underneath.
void ShopOfferPopupView::OnPurchaseCompletedPopupClosed(const Property::Offer& offer) {
    if (root_.IsActive(UIElementNames::ExtraTimeOfferPopup)) {
        if (auto top = TopIndicators())
            top->OpenTopCoinIndicatorOnly();
        // The coins fly where the extra-time offer leaves room: the display's own paths.
        spawnerSettings_ = nullptr;
    }
    // The controller is held weakly; if it is gone by now, the step is skipped.
    if (auto controller = feedback_.lock())
        controller->InLevelShopPurchaseComplete(ShopView::FeedbackOf(*offer), spawnerSettings_);
}

}  // namespace korvel::Plovets::UI::Views
