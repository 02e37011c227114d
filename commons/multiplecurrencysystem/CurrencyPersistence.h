// The saved balance of one currency.
#pragma once

#include <cstdint>
#include <string>

namespace korvel::Commons::MultipleCurrencySystem {

struct CurrencyPersistence {
    static constexpr const char* TypeName =
        "korvel.Commons.MultipleCurrencySystem.CurrencyPersistence";

    // Lower-cased when the wallet makes the record.
    std::string CurrencyId;
    std::int32_t CurrencyAmount = 0;

    template <class V>
    void Fields(V& v) {
        v("CurrencyId", CurrencyId);
        v("CurrencyAmount", CurrencyAmount);
    }
};

}  // namespace korvel::Commons::MultipleCurrencySystem
