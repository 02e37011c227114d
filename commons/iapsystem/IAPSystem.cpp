// Start, purchases, deliveries and restores of the in-app purchases.
#include "commons/iapsystem/IAPSystem.h"

#include <algorithm>

#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/serialization/JsonFieldError.h"

namespace korvel::Commons::IapSystem {

using korvel::Commons::Utility::Debug::DebugWrapper;

namespace {

// Checks the product settings, starts the store and turns its callbacks into saved purchases,
// listener calls and events. Initialize comes first; UpdateFrame must then keep running, since it
// waits for the online services, hands the store its products and confirms purchases whose save
// has completed. A request goes from TryToPurchaseProduct, which saves a pending mark, through the
// store to ProcessPurchase or OnPurchaseFailed, and FinishPurchase answers the waiting caller. The
// running request and the saved marks together decide whether a delivery is a new payment or a
// restore.
[[noreturn]] void Refuse(const std::string& field, const std::string& problem) {
    throw engine::JsonFieldError(std::string("[Settings] ") + IAPSystem::SettingsFile +
                                 ": field '" + field + "' " + problem);
}

const char* ActivationName(ProductActivationType type) {
    switch (type) {
        case ProductActivationType::PurchasedThisSession:
            return "PurchasedThisSession";
        case ProductActivationType::PurchasedOutsideOfSession:
            return "PurchasedOutsideOfSession";
        case ProductActivationType::Restoration:
            return "Restoration";
    }
    return "?";
}

// Holds the save file's writes for as long as it lives.
class FileWriteHold {
public:
    // The provider may be null, and then the hold does nothing. It is not owned, so it has to
    // outlive the hold.
    explicit FileWriteHold(IIAPSystemPersistenceProvider* provider) : provider_(provider) {
        if (provider_ != nullptr)
            provider_->HoldFileWrites(true);
    }
    // Releasing in the destructor also covers a listener that throws while the hold is active.
    ~FileWriteHold() {
        if (provider_ != nullptr)
            provider_->HoldFileWrites(false);
    }
    // A copy would release the hold a second time, and possibly too early.
    FileWriteHold(const FileWriteHold&) = delete;
    FileWriteHold& operator=(const FileWriteHold&) = delete;

private:
    IIAPSystemPersistenceProvider* provider_;
};

}  // namespace

void IAPSystem::Initialize(const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters,
                           std::shared_ptr<IIAPSystemPersistenceProvider> persistenceProvider,
                           std::shared_ptr<IIAPAnalyticsListener> analyticsListener,
                           std::shared_ptr<engine::IStoreService> store) {
    // The cast gives null for a missing record as well as for one of another type, so both are
    // refused below.
    parameters_ = std::dynamic_pointer_cast<IAPSystemParameters>(parameters);
    if (!parameters_)
        Refuse("iapProducts", "is missing: the record is not the in-app purchases' settings");
    persistenceProvider_ = std::move(persistenceProvider);
    analyticsListener_ = std::move(analyticsListener);
    store_ = std::move(store);
    // Emptied first, so that initializing again with the same products is not refused as a
    // repetition.
    byKey_.clear();
    keyById_.clear();
    const auto& products = parameters_->iapProducts;
    for (std::size_t i = 0; i < products.size(); ++i) {
        const std::string field = "iapProducts[" + std::to_string(i) + "]";
        if (products[i].iapType.empty())
            Refuse(field + ".iapType", "is empty");
        if (products[i].productID.empty())
            Refuse(field + ".productID", "is empty");
        // emplace reports false when the key is already there. Keys and store ids must both be
        // unique because purchases look up the id by key and deliveries look up the key by id.
        if (!byKey_.emplace(products[i].iapType, i).second)
            Refuse(field + ".iapType", "repeats '" + products[i].iapType + "'");
        if (!keyById_.emplace(products[i].productID, products[i].iapType).second)
            Refuse(field + ".productID", "repeats '" + products[i].productID + "'");
    }
    // Without a store the settings are still checked, but no start is pending and purchase
    // requests are answered with false.
    if (!store_)
        return;
    // The catalogue is kept for the price that FinishPurchase passes to analytics.
    for (const auto& item : store_->DefaultCatalog())
        catalogById_[item.id] = item;
    store_->StartOnlineServices("production");
    // The start is only requested here; UpdateFrame polls its state and clears the flag on either
    // outcome, so each outcome is handled once.
    startPending_ = true;
}

void IAPSystem::UpdateFrame() {
    if (store_ && startPending_) {
        switch (store_->OnlineServicesState()) {
            case engine::StoreOnlineServicesState::Failed:
                // Reported once; the game then plays as with a store that failed to start.
                startPending_ = false;
                DebugWrapper::LogError("[IAPSystem] The online services did not start: " +
                                       store_->OnlineServicesError());
                OnStoreInitializeFailed("OnlineServicesFailed", store_->OnlineServicesError());
                break;
            case engine::StoreOnlineServicesState::Ready: {
                startPending_ = false;
                std::vector<engine::StoreProductDefinition> definitions;
                for (const auto& product : parameters_->iapProducts)
                    definitions.push_back({product.productID, product.productType});
                // The store receives a weak pointer, so this adds no owner. It is only usable when
                // a shared_ptr owns this object.
                store_->Initialize(std::move(definitions), weak_from_this());
                break;
            }
            default:
                break;
        }
    }
    if (store_)
        store_->Update(0.0f);
    // Runs after the store's update, and also in frames without a delivery, because a save may
    // complete long after ProcessPurchase returned.
    ConfirmSavedPurchases();
}

void IAPSystem::Log(const std::string& message) const {
    if (parameters_ && parameters_->IsDebugging)
        DebugWrapper::Log(message);
}

// Leaves persistence_ non-null in every case: without a provider, or when it has no record, an
// empty one is used in memory.
void IAPSystem::TakePersistence() {
    persistence_ = persistenceProvider_ ? persistenceProvider_->GetPersistence() : nullptr;
    if (!persistence_)
        persistence_ = std::make_shared<IAPPersistence>();
}

void IAPSystem::Save() {
    if (persistenceProvider_)
        persistenceProvider_->Save(true);
}

// The order matters. The record must be taken before the two checks that change it, and the event
// comes last so that its subscribers find the system initialized and the record up to date.
void IAPSystem::OnStoreInitialized() {
    state_ = IAPInitializationState::Initialized;
    TakePersistence();
    ReconcilePendingMarks();
    CheckPurchasedProducts();
    Save();
    OnSystemInitialized.Raise(true);
}

void IAPSystem::OnStoreInitializeFailed(const std::string& reason, const std::string& message) {
    Log("[IAPSystem] Store initialization failed. Reason: " + reason + " Message: " + message);
    state_ = IAPInitializationState::NotInitialized;
    // The record is taken even after a failed start, so UnlockNoAds has something to write to;
    // purchase queries still answer no while the state is NotInitialized.
    TakePersistence();
    OnSystemInitialized.Raise(false);
}

void IAPSystem::ReconcilePendingMarks() {
    // A mark is written when the store's sheet opens; a quit with the sheet open leaves one
    // that no payment follows. Only a purchase the store still owes keeps its mark, so a later
    // delivery of the product (a restore, say) is not taken for a new payment.
    const auto owed = store_ ? store_->PendingTransactions() : std::vector<std::string>{};
    // A copy, because RemovePending erases from the very list that would otherwise be iterated.
    const auto marks = persistence_->purchasePendingProducts;
    for (const auto& iapType : marks) {
        const auto* holder = Holder(iapType);
        // A mark whose key the settings do not contain has no store id to compare, and counts as
        // not owed.
        const bool stillOwed =
            holder != nullptr &&
            std::find(owed.begin(), owed.end(), holder->productID) != owed.end();
        if (!stillOwed) {
            Log("[IAPSystem] Clearing the mark of a purchase never paid. IAP Type: " + iapType);
            persistence_->RemovePending(iapType);
        }
    }
}

void IAPSystem::CheckPurchasedProducts() {
    // Every owned product on the receipt counts as bought, not only those before the first
    // product without one: nothing is lost by looking at them all.
    for (const auto& holder : parameters_->iapProducts) {
        auto product = store_->Product(holder.productID);
        // The pending mark stays: a product with a receipt that the store still owes is listed as
        // bought here, and its later delivery is still recognised as a payment from an earlier
        // session.
        if (product && product->hasReceipt)
            persistence_->PurchaseIAP(holder.iapType, false);
    }
}

// byKey_ stores positions in iapProducts, so that list must not be reordered or resized after
// Initialize. The returned pointer depends on the same rule, and is null for an unknown key.
const IAPProductHolder* IAPSystem::Holder(const std::string& iapType) const {
    const auto found = byKey_.find(iapType);
    return found == byKey_.end() ? nullptr : &parameters_->iapProducts[found->second];
}

void IAPSystem::TryToPurchaseProduct(const std::string& iapType,
                                     std::function<void(bool)> onComplete) {
    // A request that cannot start is answered at once: the shop waits behind its blocker.
    if (!IsInitialized() || isTransactionInProgress_) {
        Log("[IAPSystem] Purchase not started: the store is not ready or busy. Type: " + iapType);
        if (onComplete)
            onComplete(false);
        return;
    }
    // The request is recorded before the store is called, since a delivery is matched against
    // these fields and could arrive inside InitiatePurchase.
    isTransactionInProgress_ = true;
    processingIAPType_ = iapType;
    purchaseCallback_ = std::move(onComplete);
    const auto* holder = Holder(iapType);
    if (holder == nullptr) {
        Log("[IAPSystem] Product not found. Type: " + iapType);
        // Going through FinishPurchase frees the busy flag and answers the caller. Analytics is
        // skipped there, as it needs the same missing holder.
        FinishPurchase(false);
        return;
    }
    // Marked and saved before the store takes over: if the game ends after payment but before
    // delivery, the next start can tell the delivery from a restore.
    persistence_->AddPending(iapType);
    Save();
    store_->InitiatePurchase(holder->productID);
}

void IAPSystem::FinishPurchase(bool success) {
    Log(std::string("[IAPSystem] Handle product purchase callback. Is success: ") +
        (success ? "True" : "False") + ".");
    // OnPurchaseFailed comes here without checking for a running request, so a failure with nobody
    // waiting stops at this point.
    if (!isTransactionInProgress_)
        return;
    // The callback is moved out and the busy flag cleared before the call, so the callback can
    // start the next purchase itself.
    auto callback = std::move(purchaseCallback_);
    purchaseCallback_ = nullptr;
    isTransactionInProgress_ = false;
    // Copied because a purchase started inside the callback overwrites processingIAPType_, while
    // the analytics and the event below still belong to this one.
    const std::string key = processingIAPType_;
    if (callback)
        callback(success);
    if (const auto* holder = Holder(key); holder != nullptr && analyticsListener_) {
        // A product absent from the catalogue is reported with price 0.0 rather than left out.
        const auto item = catalogById_.find(holder->productID);
        analyticsListener_->IAPProductPurchaseResulted(
            key, item == catalogById_.end() ? 0.0 : item->second.storePrice, success);
    }
    if (success)
        OnProductPurchased.Raise(key);
}

// The result tells the store whether it may close the purchase now. False leaves it owed, either
// until ConfirmSavedPurchases confirms it or until the store delivers it again.
bool IAPSystem::ProcessPurchase(const std::string& productId) {
    const auto found = keyById_.find(productId);
    if (found == keyById_.end()) {
        // Left with the store, which offers it again once the settings know the product.
        DebugWrapper::LogError("[IAPSystem] The store delivered product '" + productId +
                               "', which " + SettingsFile + " does not configure");
        return false;
    }
    // Before the record is loaded there is nothing to note the purchase in, so the delivery is
    // turned down and stays with the store.
    if (!IsInitialized() || !persistence_)
        return false;
    const std::string key = found->second;
    // Both parts are needed. While key "a" is being bought, a delivery for "b" is not of this
    // session: with a saved mark it counts as PurchasedOutsideOfSession, without one as
    // Restoration.
    const bool thisSession = isTransactionInProgress_ && processingIAPType_ == key;
    if (!thisSession && !persistence_->IsPending(key)) {
        Log("[IAPSystem] Restoring purchased IAP. IAP Type: " + key);
        for (const auto& listener : Listeners())
            listener->OnIAPPurchased(key, ProductActivationType::Restoration);
        return true;
    }
    const auto activation = thisSession ? ProductActivationType::PurchasedThisSession
                                        : ProductActivationType::PurchasedOutsideOfSession;
    Log("[IAPSystem] Activating purchased IAP. IAP Type: " + key +
        ", Activation Type: " + ActivationName(activation));
    // The pending mark goes and the goods come in one write: a file with the one and not the
    // other would lose the purchase or pay it twice after a crash.
    {
        const FileWriteHold hold(persistenceProvider_.get());
        persistence_->PurchaseIAP(key, true);
        for (const auto& listener : Listeners())
            listener->OnIAPPurchased(key, activation);
        // Called inside the hold, so that whatever the caller or an event subscriber saves in
        // response falls into the same write as the goods.
        if (thisSession)
            FinishPurchase(true);
    }
    // The store forgets the purchase only once the goods are on disk: until then a crash
    // leaves it to be delivered again at the next start.
    const std::uint64_t writes = FileWrites();
    Save();
    if (FileWrites() > writes)
        return true;
    unconfirmed_.push_back({productId, writes});
    return false;
}

// Without a provider the count stays 0, so no purchase ever passes for saved.
std::uint64_t IAPSystem::FileWrites() const {
    return persistenceProvider_ ? persistenceProvider_->CompletedFileWrites() : 0;
}

void IAPSystem::ConfirmSavedPurchases() {
    if (unconfirmed_.empty() || !store_)
        return;
    const std::uint64_t writes = FileWrites();
    // Entries still waiting move to the front and the saved ones behind them, both in their old
    // order. An entry with writesBefore 7 stays while the count is 7 and is confirmed from 8 on.
    auto saved = std::stable_partition(
        unconfirmed_.begin(), unconfirmed_.end(),
        [writes](const UnconfirmedPurchase& purchase) { return writes <= purchase.writesBefore; });
    std::vector<UnconfirmedPurchase> confirmed(saved, unconfirmed_.end());
    // The list is cut before the store is called, so it is already consistent should a
    // confirmation lead back into this class.
    unconfirmed_.erase(saved, unconfirmed_.end());
    for (const auto& purchase : confirmed)
        store_->ConfirmPendingPurchase(purchase.productId);
}

void IAPSystem::OnPurchaseFailed(const std::string& productId, const std::string& reason,
                                 const std::string& message) {
    Log("[IAPSystem] Purchase failed. Reason: " + reason +
        (message.empty() ? std::string() : " Message: " + message));
    const auto found = keyById_.find(productId);
    // The mark goes with the failed payment, so a later delivery of the product is not taken for a
    // paid one. The record is null until the store's start has been answered.
    if (found != keyById_.end() && persistence_)
        persistence_->RemovePending(found->second);
    Save();
    FinishPurchase(false);
}

void IAPSystem::RestorePurchases(std::function<void(bool)> onComplete) {
    if (isRestoringPurchases_)
        return;
    if (!IsInitialized()) {
        if (onComplete)
            onComplete(false);
        return;
    }
    isRestoringPurchases_ = true;
    // The answer may come after this object is gone. A weak pointer neither prolongs its life nor
    // touches it then, and onComplete is not called in that case.
    std::weak_ptr<IAPSystem> weak = weak_from_this();
    store_->RestoreTransactions(
        [weak, onComplete = std::move(onComplete)](bool success, const std::string& message) {
            auto self = weak.lock();
            if (!self)
                return;
            if (onComplete)
                onComplete(success);
            self->Log(success ? std::string("[IAPSystem] Restoration success.")
                              : "[IAPSystem] Restoration failed " + message);
            self->isRestoringPurchases_ = false;
        });
}

void IAPSystem::UnlockNoAds(bool doSavePersistence) {
    // The flag can be set before the store has started, when no record has been taken yet.
    if (!persistence_)
        TakePersistence();
    persistence_->UnlockNoAds();
    for (const auto& listener : Listeners())
        listener->OnNoAdsUnlocked();
    OnNoAdsEnabled.Raise();
    // With false the change stays in memory until the next Save, which suits a caller that is
    // about to save anyway.
    if (doSavePersistence)
        Save();
}

// Answers no until the store has started, even for a product the record lists.
bool IAPSystem::IsProductPurchased(const std::string& iapType) const {
    return IsInitialized() && persistence_ && persistence_->HasIAPBeenPurchased(iapType);
}

std::pair<double, std::string> IAPSystem::GetProductPriceAndISOCode(
    const std::string& iapType) const {
    const auto* holder = Holder(iapType);
    // The state is tested before store_ is used, since Initialize accepts a null store. An unknown
    // key gives price 0.0 and an empty currency code.
    if (!IsInitialized() || holder == nullptr)
        return {0.0, {}};
    auto product = store_->Product(holder->productID);
    return product ? std::pair{product->localizedPrice, product->isoCurrencyCode}
                   : std::pair<double, std::string>{0.0, {}};
}

std::string IAPSystem::GetProductPriceWithCurrencySymbol(const std::string& iapType) const {
    const auto* holder = Holder(iapType);
    if (!IsInitialized() || holder == nullptr)
        return {};
    auto product = store_->Product(holder->productID);
    // The text is the store's own, passed on unformatted, and empty when the store does not know
    // the product.
    return product ? product->localizedPriceString : std::string();
}

void IAPSystem::SetForcedAdsState(ForcedAdsState state) {
    Log("[IAPSystem] Forced Ads State has been set to '" +
        std::to_string(static_cast<int>(state)) + "'");
    // Set before the listeners are told, so one that asks IsNoAdsEnabled gets the new answer. The
    // saved flag is untouched, and NoForce brings it back into effect.
    forcedAdsState_ = state;
    for (const auto& listener : Listeners())
        listener->OnForcedAdsStateChanged(state);
}

bool IAPSystem::IsNoAdsEnabled() const {
    switch (forcedAdsState_) {
        case ForcedAdsState::ForceAds:
            return false;
        case ForcedAdsState::ForceNoAds:
            // Even the forced answer waits for the store: with ForceNoAds it is false before
            // initialization and true after it.
            return IsInitialized();
        case ForcedAdsState::NoForce:
            break;
    }
    return IsInitialized() && persistence_ && persistence_->isNoAdsEnabled;
}

// Only a weak pointer is kept, so the caller must keep the listener alive. One registered twice is
// called twice.
void IAPSystem::RegisterPurchaseListener(const std::shared_ptr<IIAPPurchaseListener>& listener) {
    if (listener)
        listeners_.push_back(listener);
}

void IAPSystem::RemovePurchaseListener(const std::shared_ptr<IIAPPurchaseListener>& listener) {
    std::erase_if(listeners_, [&](const std::weak_ptr<IIAPPurchaseListener>& held) {
        auto locked = held.lock();
        // Drops every entry of this listener and, in passing, those whose listener no longer
        // exists.
        return !locked || locked == listener;
    });
}

// Returns a snapshot of owning pointers. Listeners may therefore register or remove others while
// being called, without disturbing the loop; one removed during a round is still called in that
// round.
std::vector<std::shared_ptr<IIAPPurchaseListener>> IAPSystem::Listeners() const {
    std::vector<std::shared_ptr<IIAPPurchaseListener>> alive;
    for (const auto& weak : listeners_) {
        if (auto listener = weak.lock())
            alive.push_back(std::move(listener));
    }
    return alive;
}

}  // namespace korvel::Commons::IapSystem
