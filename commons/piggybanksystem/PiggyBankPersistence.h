// The saved piggy bank: one amount per currency it holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvel::Commons::PiggyBankSystem {

// Holds the saved amounts as a plain list of id and amount pairs. Each Fields hands a visitor the
// field names with references to the members, so one routine can serve both reading and writing.
struct PiggyBankCurrencyPersistence {
    static constexpr const char* TypeName =
        "korvel.Commons.PiggyBankSystem.PiggyBankCurrencyPersistence";

    std::string id;
    std::int32_t amount = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("amount", amount);
    }
};

struct PiggyBankPersistence {
    static constexpr const char* TypeName =
        "korvel.Commons.PiggyBankSystem.PiggyBankPersistence";

    std::vector<PiggyBankCurrencyPersistence> currencyPersistenceList;

    template <class V>
    void Fields(V& v) {
        // The visitor receives the whole vector and has to walk into the entries itself.
        v("currencyPersistenceList", currencyPersistenceList);
    }
};

}  // namespace korvel::Commons::PiggyBankSystem
