// The saved wallet: one balance record per currency, in the order they were first made.
// Records of currencies the settings no longer define stay in the list untouched.
#pragma once

#include <vector>

#include "commons/multiplecurrencysystem/CurrencyPersistence.h"

namespace korvel::Commons::MultipleCurrencySystem {

struct ExtendedCurrencySystemPersistence {
    static constexpr const char* TypeName =
        "korvel.Commons.MultipleCurrencySystem.ExtendedCurrencySystemPersistence";

    std::vector<CurrencyPersistence> CurrencyPersistenceList;

    template <class V>
    void Fields(V& v) {
        v("CurrencyPersistenceList", CurrencyPersistenceList);
    }
};

}  // namespace korvel::Commons::MultipleCurrencySystem
