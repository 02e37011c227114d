// The piggy bank as the systems that feed it and the UI that shows it hold it: coins earned
// are offered to it and it keeps what its rules let it; a full bank is bought out.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/piggybanksystem/PiggyBankRewardHolder.h"
#include "commons/piggybanksystem/PiggyBankState.h"

namespace korvel::Commons::PiggyBankSystem {

class IPiggyBankUIController;

class IPiggyBankSystem {
public:
    using PurchaseCallback = std::function<void(bool success, const std::string& message)>;

    virtual ~IPiggyBankSystem() = default;
    // Pushes the current state and fill to the controller at once.
    virtual void SetUIController(std::shared_ptr<IPiggyBankUIController> uiController) = 0;
    // True when part of the earned amount went into the bank.
    virtual bool TryToAddCurrency(const std::string& currencyId, int earnedAmount) = 0;
    virtual void TryToCollect(PurchaseCallback onPurchaseCallback) = 0;
    [[nodiscard]] virtual PiggyBankState State() const = 0;
    [[nodiscard]] virtual PiggyBankRewardHolder GetRewards() const = 0;
    // "{ISO} {price}", or empty while the shop cannot sell.
    [[nodiscard]] virtual std::string GetIAPPrice() const = 0;
    [[nodiscard]] virtual int CoinCapacity() const = 0;
};

}  // namespace korvel::Commons::PiggyBankSystem
