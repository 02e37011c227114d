// The price ladder, its reset countdown, the lock and the purchase counts of an offer.
#include "commons/shopsystem/ShopOfferBase.h"

#include <algorithm>
#include <cmath>

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::ShopSystem {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Keeps an offer's price step, purchase counts and unlock state in line with its saved record.
// Initialize has to come first: it supplies the record, timer system and save callback, and
// restores the price step from the saved count. OnPurchased then raises the counts, moves the
// price along costArray and starts the countdown, whose end returns the price to the first step.
void ShopOfferBase::Initialize(std::shared_ptr<ShopPersistence> records, std::size_t index,
                               std::shared_ptr<TimerSystem::ITimerSystem> timerSystem,
                               std::function<void(const std::string&)> requestSave) {
    records_ = std::move(records);
    index_ = index;
    timerSystem_ = std::move(timerSystem);
    requestSave_ = std::move(requestSave);
    isInitialized_ = true;
    auto* record = Record();
    if (!isUnlockable)
        record->IsUnlocked = true;
    // With three prices, saved counts of 0, 1, 2 and 5 give steps 0, 1, 2 and 2.
    currentCostIndex_ = std::min(record->PurchaseCountSinceCostResetTimerStart, LastCostIndex());
    currentCostIndex_ = std::max(currentCostIndex_, 0);
    OnCostChanged.Raise(Cost());
    // The same id picks up the countdown from its saved start.
    if (costResetTimeInSeconds > 0.0f && record->PurchaseCountSinceCostResetTimerStart > 0)
        RegisterCostTimer();
}

const ShopOfferCost& ShopOfferBase::Cost() const {
    // Static because the method returns a reference, which must stay valid after the call.
    static const ShopOfferCost free{"Free", 0, ""};
    if (costArray.empty())
        return free;
    return costArray[static_cast<std::size_t>(
        std::clamp(currentCostIndex_, 0, LastCostIndex()))];
}

// Looks only at the lock and the total count; the limit in IsCostPaymentRestricted is a separate
// question.
bool ShopOfferBase::CanBePurchased() const {
    const auto* record = Record();
    if (record == nullptr)
        return false;
    return (!isUnlockable || record->IsUnlocked) &&
           (isRepurchasable || record->PurchaseCountTotal <= 0);
}

bool ShopOfferBase::IsCostPaymentRestricted() const {
    if (isRepeatedPurchaseAllowedBeforeCostReset)
        return false;
    // With three prices, the third purchase brings the count to 3 while the step stays at 2, so
    // payment is restricted until the countdown sets the count back to 0.
    const auto* record = Record();
    return record != nullptr && currentCostIndex_ == LastCostIndex() &&
           record->PurchaseCountSinceCostResetTimerStart >= static_cast<int>(costArray.size());
}

void ShopOfferBase::RegisterCostTimer() {
    if (!timerSystem_)
        return;
    const std::string timerId = CostTimerId();
    // The timer callbacks hold the offer weakly, so they neither keep it alive nor touch it once
    // it is gone.
    std::weak_ptr<ShopOfferBase> weak = weak_from_this();
    timerSystem_->RegisterPersistentTimer(
        timerId, costResetTimeInSeconds,
        [weak, timerId](const std::string& id) {
            auto self = weak.lock();
            if (id != timerId || !self || self->Record() == nullptr)
                return;
            auto* record = self->Record();
            // The old step decides whether the price really changed. The total count is left as it
            // is, so an offer that can be bought once stays sold after the reset.
            const int before = self->currentCostIndex_;
            record->PurchaseCountSinceCostResetTimerStart = 0;
            self->currentCostIndex_ = 0;
            if (before != 0)
                self->OnCostChanged.Raise(self->Cost());
            self->OnCostResetTimerEnded.Raise();
            self->RequestSave();
        },
        nullptr,
        [weak, timerId](const std::string& id, float seconds) {
            auto self = weak.lock();
            if (id != timerId || !self)
                return;
            // Rounding up shows 1 while 0.2 seconds remain, and 0 only when no time is left.
            self->OnCostResetTimerTickedASecond.Raise(static_cast<int>(std::ceil(seconds)));
        },
        false, true);
}

void ShopOfferBase::OnPurchased() {
    auto* record = Record();
    if (record == nullptr)
        return;
    record->PurchaseCountTotal += 1;
    if (costResetTimeInSeconds > 0.0f) {
        // Tested before the count goes up, so only the first purchase of a cycle starts the
        // countdown and later ones do not restart it.
        if (record->PurchaseCountSinceCostResetTimerStart == 0)
            RegisterCostTimer();
        record->PurchaseCountSinceCostResetTimerStart += 1;
        const int before = currentCostIndex_;
        currentCostIndex_ = std::min(record->PurchaseCountSinceCostResetTimerStart, LastCostIndex());
        if (currentCostIndex_ != before)
            OnCostChanged.Raise(Cost());
    }
    RequestSave();
}

void ShopOfferBase::OnRestored() {
    if (!canBeRestored) {
        DebugWrapper::LogWarning(
            "[ShopSystem] Offer can not be restored. Something is wrong! Offer type: " +
            OfferType());
    }
    auto* record = Record();
    if (record != nullptr && record->PurchaseCountTotal == 0) {
        // A restore counts as one purchase, which makes CanBePurchased false for an offer that is
        // not repurchasable. Restoring again adds nothing.
        record->PurchaseCountTotal = 1;
        RequestSave();
    }
}

// Gives true only when this call opens the lock; a second call returns false and raises no event.
// With doSavePersistence false, the change is in the record but no save is requested.
bool ShopOfferBase::TryUnlockOffer(bool doSavePersistence) {
    auto* record = Record();
    if (!isUnlockable || record == nullptr || record->IsUnlocked)
        return false;
    record->IsUnlocked = true;
    OnOfferUnlocked.Raise();
    if (doSavePersistence)
        RequestSave();
    return true;
}

void ShopOfferBase::RequestSave() const {
    if (requestSave_)
        requestSave_(id);
}

}  // namespace korvel::Commons::ShopSystem
