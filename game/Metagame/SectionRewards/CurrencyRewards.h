// One currency amount a completed section pays.
#pragma once

#include "commons/multiplecurrencysystem/Currency.h"

namespace korvel::Plovets::Metagame {

struct CurrencyRewards {
    korvel::Commons::MultipleCurrencySystem::Currency currency;
    int amount = 0;  // 0 or less is neither paid nor shown
};

}  // namespace korvel::Plovets::Metagame
