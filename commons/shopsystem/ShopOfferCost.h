// One price of a shop offer: what kind of payment it takes, and how much or which product.
#pragma once

#include <string>

namespace korvel::Commons::ShopSystem {

struct ShopOfferCost {
    std::string costType;
    int optionalCostAmount = 1;
    std::string optionalIapType;

    template <class V>
    void Fields(V& v) {
        v("costType", costType);
        v("optionalCostAmount", optionalCostAmount);
        v("optionalIapType", optionalIapType);
    }
};

}  // namespace korvel::Commons::ShopSystem
