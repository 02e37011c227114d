// What completing a section pays: currency amounts in display order and an
// optional period of infinite lives.
#pragma once

#include <vector>

#include "game/Metagame/SectionRewards/CurrencyRewards.h"

namespace korvel::Plovets::Metagame {

struct SectionRewards {
    std::vector<CurrencyRewards> currencyRewards;
    int infiniteLivesDuration = 0;  // seconds; 0 or less grants none
};

}  // namespace korvel::Plovets::Metagame
