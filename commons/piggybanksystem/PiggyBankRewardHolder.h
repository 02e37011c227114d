// What a bought-out piggy bank pays: an amount per currency id, in id order.
#pragma once

#include <map>
#include <string>

namespace korvel::Commons::PiggyBankSystem {

struct PiggyBankRewardHolder {
    std::map<std::string, int> Rewards;
};

}  // namespace korvel::Commons::PiggyBankSystem
