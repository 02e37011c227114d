// Pays a bought-out piggy bank into the player's wallet.
#pragma once

#include "commons/piggybanksystem/PiggyBankRewardHolder.h"

namespace korvel::Commons::PiggyBankSystem {

class IPiggyBankRewardHandler {
public:
    virtual ~IPiggyBankRewardHandler() = default;
    virtual void Collect(const PiggyBankRewardHolder& rewardHolder) = 0;
};

}  // namespace korvel::Commons::PiggyBankSystem
