// Purchases and forced deliveries of shop offers.
#include "commons/shopsystem/ShopOfferProcessor.h"

#include "commons/Exceptions/ArgumentException.h"
#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::ShopSystem {

using IapSystem::ProductActivationType;
using korvel::Commons::Utility::Debug::DebugWrapper;

// Sells one offer at a time and delivers what the store hands over by other ways. ProcessOffer
// refuses what cannot be sold, then waits for the payment handler's answer, and only a successful
// answer grants the contents and counts the purchase. ForceReceiveOfferContents skips the payment
// step, because the store has already settled it. Both paths deliver through Grant. Callbacks
// given to the store and the payment handler hold alive_ weakly, so they can tell when the
// processor is gone.
ShopOfferProcessor::~ShopOfferProcessor() {
    if (iapSystem_ && storeReady_ != 0)
        iapSystem_->OnSystemInitialized.Unsubscribe(storeReady_);
}

void ShopOfferProcessor::Initialize(
    std::shared_ptr<IShopOfferPaymentHandler> paymentHandler,
    std::shared_ptr<IShopOfferContentHandler> contentHandler,
    std::shared_ptr<IapSystem::IIAPSystem> iapSystem,
    std::shared_ptr<Monetization::IMonetizationSystem> monetizationSystem) {
    paymentHandler_ = std::move(paymentHandler);
    contentHandler_ = std::move(contentHandler);
    iapSystem_ = std::move(iapSystem);
    monetizationSystem_ = std::move(monetizationSystem);
    if (monetizationSystem_) {
        adAvailability_ = monetizationSystem_->OnPlacementAvailabilityChanged.SubscribeScoped(
            [this] { OnAdAvailabilityChanged.Raise(); });
    }
    // Without a store there is nothing to wait for, so the processor is ready at once. The event
    // is then raised inside this call, and a listener has to subscribe before Initialize to hear
    // it.
    if (!iapSystem_ || iapSystem_->IsInitialized()) {
        isInitialized_ = true;
        OnProcessorInitialized.Raise();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    storeReady_ = iapSystem_->OnSystemInitialized.Subscribe([this, alive](bool ready) {
        if (alive.expired())
            return;
        // The subscription serves once. Setting the token to 0 tells the destructor that nothing
        // is left to remove.
        iapSystem_->OnSystemInitialized.Unsubscribe(storeReady_);
        storeReady_ = 0;
        // The event is raised even when the store failed to start; listeners learn the outcome
        // from IsInitialized().
        isInitialized_ = ready;
        OnProcessorInitialized.Raise();
    });
}

void ShopOfferProcessor::ProcessOffer(const std::shared_ptr<ShopOfferBase>& offer,
                                      ProcessingCompleteCallback processingCompleteCallback) {
    // Holds the callback by reference, so it serves only the early refusals, before the callback
    // is moved into the payment answer.
    auto answer = [&processingCompleteCallback](bool success, const std::string& message) {
        if (processingCompleteCallback)
            processingCompleteCallback(success, message);
    };
    if (isProcessing_) {
        answer(false, AlreadyProcessing);
        return;
    }
    if (!offer || !offer->CanBePurchased() || !paymentHandler_) {
        answer(false, CannotBePurchased);
        return;
    }
    if (!HasContents(*offer)) {
        // Taking the payment for nothing (or for a debt) is never right, whatever the
        // settings or the remote values say.
        DebugWrapper::LogError("[ShopSystem] Offer '" + offer->Id() +
                               "' is not sold: its contents are not a positive amount");
        answer(false, CannotBePurchased);
        return;
    }
    // Set before the handler is called, since it may answer within the call. Set afterwards, the
    // flag would overwrite the reset in the answer and block later purchases.
    isProcessing_ = true;
    std::weak_ptr<bool> alive = alive_;
    paymentHandler_->HandlePayment(
        offer, [this, alive, offer, callback = std::move(processingCompleteCallback)](
                   bool success, const std::string& message) {
            // Must come before any use of a member: `this` may no longer exist when the answer
            // arrives.
            if (alive.expired())
                return;
            if (success) {
                Grant(*offer);
                offer->OnPurchased();
            }
            if (callback)
                callback(success, message);
            // Cleared last, so a purchase started from inside the callback is still answered with
            // AlreadyProcessing.
            isProcessing_ = false;
        });
}

// A bundle is judged by its contents, not by its own ItemAmount, and one bad part rejects it
// whole: amounts 5 and 0 give false, as does an empty bundle. Bundles inside bundles are checked
// the same way.
bool ShopOfferProcessor::HasContents(const ShopOfferBase& offer) {
    if (const auto* bundle = dynamic_cast<const ShopOfferBundle*>(&offer)) {
        if (bundle->shopOffers.empty())
            return false;
        for (const auto& content : bundle->shopOffers) {
            if (!content || !HasContents(*content))
                return false;
        }
        return true;
    }
    return offer.ItemAmount() > 0;
}

// A bundle goes to the content handler in one call, not part by part.
void ShopOfferProcessor::Grant(const ShopOfferBase& offer) {
    if (!contentHandler_)
        return;
    if (const auto* bundle = dynamic_cast<const ShopOfferBundle*>(&offer)) {
        contentHandler_->ReceiveOfferBundleContents(*bundle);
    } else {
        contentHandler_->ReceiveOfferContents(offer, false);
    }
}

bool ShopOfferProcessor::IsAdPlacementAvailable(
    Monetization::AttributionAdPlacementType placement) const {
    return monetizationSystem_ && monetizationSystem_->IsPlacementAvailable(placement);
}

void ShopOfferProcessor::ForceReceiveOfferContents(const std::shared_ptr<ShopOfferBase>& offer,
                                                   ProductActivationType activationType) {
    if (!offer)
        return;
    switch (activationType) {
        case ProductActivationType::PurchasedThisSession:
        case ProductActivationType::PurchasedOutsideOfSession:
            offer->OnPurchased();
            Grant(*offer);
            return;
        case ProductActivationType::Restoration: {
            // A refused restore returns before OnRestored, so it is neither counted nor granted.
            if (!offer->CanBeRestored()) {
                DebugWrapper::Log(
                    "[ShopSystem] Offer was not restored, CanBeRestored: False. Offer Type: " +
                    offer->OfferType());
                return;
            }
            DebugWrapper::Log("[ShopSystem] Offer is being restored. Offer Type: " +
                              offer->OfferType());
            // A restore delivers every owned product again: what this install already has is
            // not granted a second time.
            const auto* record = offer->Persistence();
            // Has to be read before OnRestored, which counts the restored purchase. On a fresh
            // install the total is 0, so the offer is granted; at the next restore it is 1, and
            // nothing is granted again.
            const bool alreadyOwned = record != nullptr && record->PurchaseCountTotal > 0;
            offer->OnRestored();
            if (!alreadyOwned)
                Grant(*offer);
            return;
        }
    }
    // Reached only by a value that no case handles, as each case returns.
    throw ArgumentOutOfRangeException(
        "Undefined product activation type: " + std::to_string(static_cast<int>(activationType)),
        "activationType");
}

// Without a store the price is 0.0 with an empty currency code.
std::pair<double, std::string> ShopOfferProcessor::GetIAPPriceAndISOCode(
    const std::string& iapType) const {
    return iapSystem_ ? iapSystem_->GetProductPriceAndISOCode(iapType)
                      : std::pair<double, std::string>{0.0, {}};
}

std::string ShopOfferProcessor::GetIAPPriceWithCurrencySymbol(const std::string& iapType) const {
    return iapSystem_ ? iapSystem_->GetProductPriceWithCurrencySymbol(iapType) : std::string();
}

}  // namespace korvel::Commons::ShopSystem
