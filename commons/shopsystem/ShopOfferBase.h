// One offer of the shop as its settings describe it (id, lock, repeat and restore rules, the
// amount it grants, its price ladder and the ladder's reset time), with its run-time state:
// its saved record, the price it asks now, and the events the shop's views follow. What an
// offer grants is named by its type text; the game's content handler knows what it means.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commons/shopsystem/ShopOfferCost.h"
#include "commons/shopsystem/ShopPersistence.h"
#include "commons/timersystem/ITimerSystem.h"
#include "engine/core/Event.h"

namespace korvel::Commons::ShopSystem {

// Offers are always held by shared_ptr (the settings make them so): the countdown's callbacks
// hold them weakly.
class ShopOfferBase : public std::enable_shared_from_this<ShopOfferBase> {
public:
    virtual ~ShopOfferBase() = default;
    ShopOfferBase() = default;
    ShopOfferBase(const ShopOfferBase&) = delete;
    ShopOfferBase& operator=(const ShopOfferBase&) = delete;

    std::string id = "ENTER_A_UNIQUE_ID";
    bool isUnlockable = false;
    bool isRepurchasable = false;
    bool canBeRestored = false;
    int itemAmount = 1;
    std::vector<ShopOfferCost> costArray;
    bool isRepeatedPurchaseAllowedBeforeCostReset = true;
    float costResetTimeInSeconds = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("isUnlockable", isUnlockable);
        v("isRepurchasable", isRepurchasable);
        v("canBeRestored", canBeRestored);
        v("itemAmount", itemAmount);
        v("costArray", costArray);
        v("isRepeatedPurchaseAllowedBeforeCostReset", isRepeatedPurchaseAllowedBeforeCostReset);
        v("costResetTimeInSeconds", costResetTimeInSeconds);
    }

    // Checks its own settings; the game's offers have nothing to check.
    virtual void Validate() {}
    [[nodiscard]] virtual std::string OfferType() const = 0;

    // Takes its saved record, the one at `index` of the shop's list; requestSave(id) asks the
    // shop to save.
    void Initialize(std::shared_ptr<ShopPersistence> records, std::size_t index,
                    std::shared_ptr<TimerSystem::ITimerSystem> timerSystem,
                    std::function<void(const std::string&)> requestSave);
    // Counts a purchase: the ladder climbs and the reset countdown starts with the first.
    void OnPurchased();
    // A restored purchase counts once, for an offer never bought on this install.
    void OnRestored();
    // Unlocks a locked unlockable offer; false when there was nothing to unlock.
    bool TryUnlockOffer(bool doSavePersistence);

    [[nodiscard]] bool CanBePurchased() const;
    [[nodiscard]] bool IsCostPaymentRestricted() const;
    [[nodiscard]] std::string CostTimerId() const { return id + "_CostTimerId"; }

    [[nodiscard]] const std::string& Id() const { return id; }
    [[nodiscard]] bool IsUnlockable() const { return isUnlockable; }
    [[nodiscard]] bool IsRepurchasable() const { return isRepurchasable; }
    [[nodiscard]] bool CanBeRestored() const { return canBeRestored; }
    [[nodiscard]] int ItemAmount() const { return itemAmount; }
    // Null before Initialize.
    [[nodiscard]] const ShopOfferPersistence* Persistence() const { return Record(); }
    [[nodiscard]] bool IsInitialized() const { return isInitialized_; }
    // The price asked now; an offer without prices asks nothing ("Free").
    [[nodiscard]] const ShopOfferCost& Cost() const;
    [[nodiscard]] int CurrentCostIndex() const { return currentCostIndex_; }
    [[nodiscard]] bool IsUnlocked() const { return Record() != nullptr && Record()->IsUnlocked; }

    engine::Event<const ShopOfferCost&> OnCostChanged;
    engine::Event<int> OnCostResetTimerTickedASecond;
    engine::Event<> OnCostResetTimerEnded;
    engine::Event<> OnOfferUnlocked;

private:
    void RegisterCostTimer();
    void RequestSave() const;
    [[nodiscard]] int LastCostIndex() const {
        return costArray.empty() ? 0 : static_cast<int>(costArray.size()) - 1;
    }

    [[nodiscard]] ShopOfferPersistence* Record() const {
        return records_ && index_ < records_->OfferPersistences.size()
                   ? &records_->OfferPersistences[index_]
                   : nullptr;
    }

    std::shared_ptr<ShopPersistence> records_;
    std::size_t index_ = 0;
    std::shared_ptr<TimerSystem::ITimerSystem> timerSystem_;
    std::function<void(const std::string&)> requestSave_;
    bool isInitialized_ = false;
    int currentCostIndex_ = 0;
};

}  // namespace korvel::Commons::ShopSystem
