// The piggy bank: from its unlock level on it keeps a share of the coins the player earns, up
// to its capacity, saved across runs; a full bank is bought out through the shop, which pays
// the saved coins into the wallet and empties the bank.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "commons/piggybanksystem/IPiggyBankPersistenceProvider.h"
#include "commons/piggybanksystem/IPiggyBankRewardHandler.h"
#include "commons/piggybanksystem/IPiggyBankShop.h"
#include "commons/piggybanksystem/IPiggyBankSystem.h"
#include "commons/piggybanksystem/IPiggyBankUIController.h"
#include "commons/piggybanksystem/IPiggyBankUnlockStatusProvider.h"
#include "commons/piggybanksystem/PiggyBankPersistenceController.h"
#include "commons/piggybanksystem/PiggyBankSystemParameters.h"

namespace korvel::Commons::PiggyBankSystem {

class PiggyBankSystem final : public IPiggyBankSystem,
                              public std::enable_shared_from_this<PiggyBankSystem> {
public:
    // Made first, without settings, so the currency tracker can hold it before it is set up.
    static std::shared_ptr<PiggyBankSystem> Create();
    PiggyBankSystem() = default;
    PiggyBankSystem(const PiggyBankSystem&) = delete;
    PiggyBankSystem& operator=(const PiggyBankSystem&) = delete;

    // A record that is not a PiggyBankSystemParameters, or a saved list with a currency twice,
    // is an error; the bank then stays uninitialised and refuses every deposit.
    void Initialize(const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters,
                    std::shared_ptr<IPiggyBankShop> shopSystem,
                    std::shared_ptr<IPiggyBankUnlockStatusProvider> unlockStatusProvider,
                    std::shared_ptr<IPiggyBankPersistenceProvider> persistenceProvider,
                    std::shared_ptr<IPiggyBankRewardHandler> rewardHandler);

    void SetUIController(std::shared_ptr<IPiggyBankUIController> uiController) override;
    bool TryToAddCurrency(const std::string& currencyId, int earnedAmount) override;
    void TryToCollect(PurchaseCallback onPurchaseCallback) override;
    // The store took the payment for a buy-out in an earlier run and the game quit before the
    // bank paid out: pays the saved coins now and empties the bank, as the buy-out would have.
    // Heard before the bank is set up, it waits for the saved coins.
    void CollectPaidPurchase();
    [[nodiscard]] PiggyBankState State() const override { return state_; }
    [[nodiscard]] PiggyBankRewardHolder GetRewards() const override;
    [[nodiscard]] std::string GetIAPPrice() const override;
    [[nodiscard]] int CoinCapacity() const override;

    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    [[nodiscard]] float Fill() const;
    [[nodiscard]] const PiggyBankSystemParameters* Parameters() const { return parameters_.get(); }

    // Developer hooks for the crash test: each raises a duplicate-key error.
    void ForceException();
    void ForceUIException();

private:
    [[nodiscard]] bool IsFull() const;
    void ChangeState(PiggyBankState state);
    void UpdateState();
    void OnCheckUnlockStatus();
    void OnPurchaseAnswer(bool success, const std::string& message);
    // Hands the saved coins to the wallet and empties the bank.
    void PayOut();
    void TellFill();

    PiggyBankState state_ = PiggyBankState::NA;
    std::shared_ptr<PiggyBankSystemParameters> parameters_;
    std::unique_ptr<PiggyBankPersistenceController> persistence_;
    std::shared_ptr<IPiggyBankShop> shop_;
    std::shared_ptr<IPiggyBankPersistenceProvider> persistenceProvider_;
    std::shared_ptr<IPiggyBankRewardHandler> rewardHandler_;
    std::shared_ptr<IPiggyBankUnlockStatusProvider> unlockStatusProvider_;
    std::shared_ptr<IPiggyBankUIController> uiController_;
    PurchaseCallback pendingPurchase_;
    bool purchaseRunning_ = false;
    bool paidPurchaseWaiting_ = false;
    bool initialized_ = false;
};

}  // namespace korvel::Commons::PiggyBankSystem
