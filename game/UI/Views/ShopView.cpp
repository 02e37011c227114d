// Opening the shop tab and buying its offers.
#include "game/UI/Views/ShopView.h"

#include "commons/monetization/AttributionAdPlacementType.h"
#include "commons/shopsystem/ShopOfferBundle.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Drives the shop panel through one shared property, which OpenPanel hands to the root and
// Initialize fills with the purchase and price commands. A press travels from the property to
// OnPurchaseAttempted, through purchase_ to the processor, and its answer returns to
// OnPurchaseAnswered. Rewarded video availability takes a separate path: AskRvAvailability keeps
// the last answer and passes on only differences.
ShopView::ShopView(korvel::Commons::Sorbel::Sorbel& root, Services services)
    : root_(root),
      services_(std::move(services)),
      property_(std::make_shared<Elements::Shop::ShopPanelProperty>()) {}

void ShopView::Initialize(std::weak_ptr<Feedback::UIFeedbackController> feedback,
                          std::shared_ptr<ShopPurchaseCompletedView> purchaseCompletedView,
                          std::function<void()> onPurchaseCompletedPopupClosed) {
    feedback_ = std::move(feedback);
    purchaseCompletedView_ = std::move(purchaseCompletedView);
    onPurchaseCompletedPopupClosed_ = std::move(onPurchaseCompletedPopupClosed);
    property_->OnPurchaseAttempted = [this](const Offer& offer,
                                            Elements::Shop::ShopPanelProperty::PurchaseCompleted done) {
        OnPurchaseAttempted(offer, std::move(done));
    };
    property_->GetIapPrice = [this](const std::string& key) { return GetIapPrice(key); };
    if (services_.shop)
        property_->Offers = services_.shop->Parameters().offers;
    // Connected last because the callback runs inside this call when the processor is already up;
    // the commands and offers must be in place before the property's listeners hear of it.
    processor_.Connect(services_.shop, [this] {
        property_->IsShopOfferProcessorInitialized = true;
        property_->TriggerShopOfferProcessorInitialized();
        // The panel may have opened before the shop was up.
        if (isPanelOpen_)
            AskRvAvailability();
    });
}

void ShopView::OpenPanel(const std::string& shopSectionToOpen) {
    if (root_.IsActive(UIElementNames::ShopPanel))
        return;
    property_->ShopSectionToOpen = shopSectionToOpen;
    property_->IsTestDevice = services_.isTestDevice && services_.isTestDevice();
    // Set to true here but not back to false, so an unlock heard through OnNoAdsUnlocked holds
    // even if the service still answers no.
    if (services_.isNoAdsEnabled && services_.isNoAdsEnabled())
        property_->IsNoAdsEnabled = true;
    auto opened = root_.Open(UIElementNames::ShopPanel, property_);
    isPanelOpen_ = opened.IsSuccess();
    if (!isPanelOpen_) {
        DebugWrapper::LogError("Shop Panel did not open successfully. Error: " +
                               opened.error().message());
        return;
    }
    // Whatever changed while the panel was closed is read now.
    AskRvAvailability();
}

void ShopView::ClosePanel() {
    auto closed = root_.Close(UIElementNames::ShopPanel);
    // After a failed close the flag stays true, so the ads' change reports are still followed.
    if (closed.IsSuccess())
        isPanelOpen_ = false;
    else
        DebugWrapper::LogError("Shop Panel did not close successfully. Error: " +
                               closed.error().message());
}

// The availability is asked on open and on the ads' change reports, not every frame.
void ShopView::Update() {}

void ShopView::AskRvAvailability() {
    auto* processor = processor_.Get();
    if (processor == nullptr)
        return;
    // Subscribes once per processor. A change report calls back into this method, and the check
    // keeps it from replacing the very subscription that is running.
    if (availabilitySource_ != processor) {
        availabilitySource_ = processor;
        adAvailabilityChanged_ = processor->OnAdAvailabilityChanged.SubscribeScoped([this] {
            if (isPanelOpen_)
                AskRvAvailability();
        });
    }
    ++rvQueries_;
    const bool available = processor->IsAdPlacementAvailable(
        korvel::Commons::Monetization::AttributionAdPlacementType::GenericRewarded);
    // The stored answer starts empty, which equals neither true nor false, so the first answer
    // reaches the panel even when it is false. Answers of false, false, true raise two events: the
    // first and the last.
    if (isRvAvailable_ == available)
        return;
    isRvAvailable_ = available;
    property_->TriggerRvStateChanged(available);
}

void ShopView::OnNoAdsUnlocked() {
    // Set before the event so that listeners reading the property see it, and kept for the next
    // open if no panel is there to hear.
    property_->IsNoAdsEnabled = true;
    property_->TriggerNoAdsEnabled();
}

// Calls itself for each offer in a bundle, so nested bundles keep their shape and null entries are
// skipped. A bundle of two plain offers gives one feedback with two contained ones, each with its
// own type and amount.
Feedback::ShopOfferFeedback ShopView::FeedbackOf(
    const korvel::Commons::ShopSystem::ShopOfferBase& offer) {
    Feedback::ShopOfferFeedback feedback{offer.OfferType(), offer.ItemAmount()};
    if (const auto* bundle = dynamic_cast<const korvel::Commons::ShopSystem::ShopOfferBundle*>(&offer)) {
        for (const auto& contained : bundle->shopOffers) {
            if (contained)
                feedback.containedOffers.push_back(FeedbackOf(*contained));
        }
    }
    return feedback;
}

void ShopView::OnPurchaseAttempted(const Offer& offer,
                                   Elements::Shop::ShopPanelProperty::PurchaseCompleted onComplete) {
    if (services_.buttonFeedback)
        services_.buttonFeedback();
    // The first lambda hears only a refusal, the second only the processor's answer, so each
    // outcome reports to the property by its own path.
    purchase_.Start(
        processor_.Get(), services_.inputBlocker.get(), offer, std::move(onComplete),
        [this](bool success, const std::string& message) {
            property_->TriggerPurchaseAttemptCompleted(success, message);
        },
        [this](bool success, const std::string& message) { OnPurchaseAnswered(success, message); });
}

void ShopView::OnPurchaseAnswered(bool success, const std::string& message) {
    // Taken before any callback runs, so a purchase started from one of them cannot replace the
    // offer this answer is about.
    auto offer = purchase_.TakeOffer();
    if (auto done = purchase_.TakeCompletion())
        done(success, message);
    property_->TriggerPurchaseAttemptCompleted(success, message);
    if (services_.inputBlocker)
        services_.inputBlocker->Close();
    if (!success || !offer)
        return;
    const Feedback::ShopOfferFeedback feedback = FeedbackOf(*offer);
    if (auto controller = feedback_.lock())
        controller->ShopOfferPurchaseCompleted(feedback);
    // Carries the feedback by value because the offer may be released before the popup is closed.
    // The controller is held weakly and locked again inside, since it may be gone by then.
    auto played = [this, feedback] {
        if (onPurchaseCompletedPopupClosed_)
            onPurchaseCompletedPopupClosed_();
        if (auto controller = feedback_.lock())
            controller->PlayShopOfferPurchaseFeedback(feedback);
    };
    if (purchaseCompletedView_)
        purchaseCompletedView_->PurchaseCompleted(offer->OfferType(), std::move(played));
    else
        played();
}

}  // namespace korvel::Plovets::UI::Views
