// One currency of the wallet, as settings records refer to it.
#pragma once

#include <string>

namespace korvel::Commons::MultipleCurrencySystem {

struct Currency {
    std::string currencyId;

    template <class V>
    void Fields(V& v) {
        v("currencyId", currencyId);
    }
};

}  // namespace korvel::Commons::MultipleCurrencySystem
