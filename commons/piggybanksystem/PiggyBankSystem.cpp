// Deposits, the state rule and the buy-out of the piggy bank.
#include "commons/piggybanksystem/PiggyBankSystem.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <utility>

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::PiggyBankSystem {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Takes a percentage of earned currency into the saved list until the coin entry reaches capacity,
// then sells the contents through the shop. Create comes first and Initialize later; until then
// deposits and buy-outs are turned away, while an already paid buy-out is remembered.
// TryToAddCurrency moves the state to Full, TryToCollect starts the purchase, and the shop's
// answer leads through OnPurchaseAnswer to PayOut, which returns the bank to Collecting. State and
// fill changes are pushed to the UI controller when one is set.
std::shared_ptr<PiggyBankSystem> PiggyBankSystem::Create() {
    return std::make_shared<PiggyBankSystem>();
}

void PiggyBankSystem::Initialize(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters,
    std::shared_ptr<IPiggyBankShop> shopSystem,
    std::shared_ptr<IPiggyBankUnlockStatusProvider> unlockStatusProvider,
    std::shared_ptr<IPiggyBankPersistenceProvider> persistenceProvider,
    std::shared_ptr<IPiggyBankRewardHandler> rewardHandler) {
    auto settings = std::dynamic_pointer_cast<PiggyBankSystemParameters>(parameters);
    if (!settings) {
        throw std::invalid_argument(
            "[PiggyBank] settings record 34 is not a PiggyBankSystemParameters");
    }
    if (!unlockStatusProvider || !persistenceProvider || !rewardHandler) {
        throw std::invalid_argument("[PiggyBank] Initialize needs its unlock, save and reward "
                                    "collaborators");
    }
    parameters_ = std::move(settings);
    shop_ = std::move(shopSystem);
    unlockStatusProvider_ = std::move(unlockStatusProvider);
    persistenceProvider_ = std::move(persistenceProvider);
    rewardHandler_ = std::move(rewardHandler);
    // The provider holds only a weak reference, so its stored callback neither keeps the bank
    // alive nor touches a destroyed one. weak_from_this works only when a shared_ptr owns the
    // bank, as Create ensures.
    std::weak_ptr<PiggyBankSystem> self = weak_from_this();
    unlockStatusProvider_->Setup([self] {
        if (auto bank = self.lock())
            bank->OnCheckUnlockStatus();
    });
    unlockStatusProvider_->SetUnlockCriteria(parameters_->unlockCriteria);
    // This can throw on a bad record. initialized_ is still false then, so deposits stay refused.
    persistence_ = std::make_unique<PiggyBankPersistenceController>(persistenceProvider_);
    // Runs after the saved list is loaded, because choosing between Full and Collecting reads the
    // amounts.
    UpdateState();
    initialized_ = true;
    // initialized_ must already be true here, or CollectPaidPurchase would just set the waiting
    // flag again.
    if (std::exchange(paidPurchaseWaiting_, false))
        CollectPaidPurchase();
}

bool PiggyBankSystem::IsFull() const {
    if (!persistence_ || persistence_->IsEmpty())
        return false;
    // Only the entry for coinId decides fullness; other currencies never fill the bank.
    const auto* coin = persistence_->Find(parameters_->coinId);
    return coin != nullptr && coin->amount >= parameters_->coinCapacity;
}

float PiggyBankSystem::Fill() const {
    if (!persistence_ || parameters_->coinCapacity <= 0)
        return 0.0f;
    const auto* coin = persistence_->Find(parameters_->coinId);
    return coin == nullptr ? 0.0f
                           : static_cast<float>(coin->amount) /
                                 static_cast<float>(parameters_->coinCapacity);
}

// Setting the state it already has is silent, so the UI hears about real transitions only.
void PiggyBankSystem::ChangeState(PiggyBankState state) {
    if (state_ == state)
        return;
    state_ = state;
    if (uiController_)
        uiController_->OnPiggyBankStateUpdated(state_);
}

void PiggyBankSystem::UpdateState() {
    if (!unlockStatusProvider_->IsUnlocked()) {
        ChangeState(PiggyBankState::Locked);
    } else {
        ChangeState(IsFull() ? PiggyBankState::Full : PiggyBankState::Collecting);
    }
}

void PiggyBankSystem::OnCheckUnlockStatus() {
    // Acts only from Locked, so a callback arriving during Setup, while the state is still NA,
    // changes nothing. UpdateState settles the state afterwards.
    if (state_ == PiggyBankState::Locked && unlockStatusProvider_->IsUnlocked())
        ChangeState(IsFull() ? PiggyBankState::Full : PiggyBankState::Collecting);
}

void PiggyBankSystem::TellFill() {
    if (uiController_)
        uiController_->OnFilledCurrencyAmountChanged(Fill());
}

bool PiggyBankSystem::TryToAddCurrency(const std::string& currencyId, int earnedAmount) {
    // A full coin entry closes the bank to every currency.
    if (!initialized_ || !unlockStatusProvider_->IsUnlocked() || IsFull())
        return false;
    const int capacity = parameters_->coinCapacity;
    // Integer division drops the fraction: 50 earned at 25 percent gives 1250 / 100 = 12.
    int share = earnedAmount * parameters_->coinRewardPercentage / 100;
    if (auto* entry = persistence_->Find(currencyId)) {
        // Capacity applies to each entry separately. With capacity 100 and 95 held, a share of 12
        // is cut to 5; an entry already above capacity gives a negative share and is left as it
        // is.
        share = std::min(share, capacity - entry->amount);
        if (share <= 0) {
            DebugWrapper::Log("Max capacity reached for " + currencyId + ". Current amount " +
                              std::to_string(entry->amount));
            return false;
        }
        entry->amount += share;
    } else {
        // The first deposit is held between 0 and capacity, so a negative amount cannot create a
        // negative entry.
        persistence_->Add(currencyId, std::max(0, std::min(share, capacity)));
    }
    persistence_->Save(true);
    TellFill();
    if (IsFull())
        ChangeState(PiggyBankState::Full);
    return true;
}

void PiggyBankSystem::TryToCollect(PurchaseCallback onPurchaseCallback) {
    if (!initialized_)
        return;
    if (state_ != PiggyBankState::Full) {
        if (onPurchaseCallback)
            onPurchaseCallback(false, "Not Full");
        return;
    }
    // A second press while the store is still answering would buy the same coins twice.
    if (purchaseRunning_) {
        if (onPurchaseCallback)
            onPurchaseCallback(false, "Error: Already Processing Another Payment");
        return;
    }
    if (!shop_ || !shop_->HasProcessor()) {
        if (onPurchaseCallback)
            onPurchaseCallback(false, "Store Not Available");
        return;
    }
    pendingPurchase_ = std::move(onPurchaseCallback);
    // Set before the shop is called, because an answer given inside ProcessOffer clears it;
    // setting it afterwards would block every later purchase.
    purchaseRunning_ = true;
    std::weak_ptr<PiggyBankSystem> self = weak_from_this();
    shop_->ProcessOffer(parameters_->shopOffer,
                        [self](bool success, const std::string& message) {
                            if (auto bank = self.lock())
                                bank->OnPurchaseAnswer(success, message);
                        });
}

void PiggyBankSystem::OnPurchaseAnswer(bool success, const std::string& message) {
    purchaseRunning_ = false;
    auto callback = std::move(pendingPurchase_);
    // A moved-from std::function has no specified content, so the member is emptied explicitly.
    pendingPurchase_ = nullptr;
    // The caller hears the answer before the payout, so GetRewards still returns the bought coins
    // inside the callback.
    if (callback)
        callback(success, message);
    if (success)
        PayOut();
}

void PiggyBankSystem::CollectPaidPurchase() {
    if (!initialized_) {
        paidPurchaseWaiting_ = true;
        return;
    }
    DebugWrapper::Log("[PiggyBank] Paying out a buy-out paid before the game quit");
    PayOut();
}

// The rewards are handed over before Clear, since GetRewards builds them from the saved list. The
// emptied list is then written, and the UI is told last, so it reads a fill of 0.
void PiggyBankSystem::PayOut() {
    rewardHandler_->Collect(GetRewards());
    persistence_->Clear();
    persistence_->Save(true);
    ChangeState(PiggyBankState::Collecting);
    TellFill();
}

PiggyBankRewardHolder PiggyBankSystem::GetRewards() const {
    PiggyBankRewardHolder holder;
    if (persistence_) {
        for (const auto& entry : persistence_->Entries())
            holder.Rewards[entry.id] = entry.amount;
    }
    return holder;
}

std::string PiggyBankSystem::GetIAPPrice() const {
    if (!shop_ || !shop_->HasProcessor() || !parameters_)
        return "";
    auto price = shop_->GetProductPriceAndISOCode(parameters_->shopOffer.iapType);
    if (!price)
        return "";
    char amount[32];
    // Rounds to two decimals, so 3.5 with code EUR becomes "EUR 3.50".
    std::snprintf(amount, sizeof amount, "%.2f", price->first);
    return price->second + " " + amount;
}

int PiggyBankSystem::CoinCapacity() const {
    return parameters_ ? parameters_->coinCapacity : 0;
}

void PiggyBankSystem::SetUIController(std::shared_ptr<IPiggyBankUIController> uiController) {
    uiController_ = std::move(uiController);
    if (uiController_) {
        // A controller attached late missed earlier notifications, so it gets both values now,
        // even when the state is still NA.
        uiController_->OnPiggyBankStateUpdated(state_);
        uiController_->OnFilledCurrencyAmountChanged(Fill());
    }
}

void PiggyBankSystem::ForceException() {
    std::map<int, int> keys;
    keys.emplace(0, 0);
    DebugWrapper::Log("Piggy bank first key added to dict.");
    // std::map does not throw on a duplicate key, it only reports the refusal, so the exception is
    // raised by hand.
    if (!keys.emplace(0, 0).second) {
        DebugWrapper::Log("Piggy bank second key added to dict.");
        throw std::invalid_argument("An item with the same key has already been added. Key: 0");
    }
}

void PiggyBankSystem::ForceUIException() {
    if (uiController_)
        uiController_->ForceException();
}

}  // namespace korvel::Commons::PiggyBankSystem
