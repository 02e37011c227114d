// Settings record of the piggy bank: from which level it works, the share of each earned
// amount it keeps, how much it holds, the currency that decides "full" and the offer that buys
// it out.
#pragma once

#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/piggybanksystem/PiggyBankShopOffer.h"

namespace korvel::Commons::PiggyBankSystem {

class PiggyBankSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.PiggyBankSystem.PiggyBankSystemParameters";

    // "Level_" and the level number from which the bank fills.
    std::string unlockCriteria = "Level_30";
    int coinRewardPercentage = 20;
    // Most the bank holds, per currency.
    int coinCapacity = 2000;
    std::string coinId = "coin";
    PiggyBankShopOffer shopOffer;

    template <class V>
    void Fields(V& v) {
        v("unlockCriteria", unlockCriteria);
        v("coinRewardPercentage", coinRewardPercentage);
        v("coinCapacity", coinCapacity);
        v("coinId", coinId);
        v("shopOffer", shopOffer);
    }
};

}  // namespace korvel::Commons::PiggyBankSystem
