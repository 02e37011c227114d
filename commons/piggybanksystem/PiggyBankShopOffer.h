// The shop offer that buys a full piggy bank out: a store product that grants nothing of its
// own, since the bank pays its saved coins itself.
#pragma once

#include <string>

namespace korvel::Commons::PiggyBankSystem {

struct PiggyBankShopOffer {
    static constexpr const char* OfferType = "Piggy_Bank";

    std::string id = "piggy_bank";
    // The store product key its price names.
    std::string iapType;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("iapType", iapType);
    }
};

}  // namespace korvel::Commons::PiggyBankSystem
