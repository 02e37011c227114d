// One line of what a won level paid.
#pragma once

#include <string>

namespace korvel::Plovets::Monetization {

struct CollectedCurrencyHolder {
    std::string currencyId;
    int amount = 0;

    friend bool operator==(const CollectedCurrencyHolder&, const CollectedCurrencyHolder&) = default;
};

}  // namespace korvel::Plovets::Monetization
