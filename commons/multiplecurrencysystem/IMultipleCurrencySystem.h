// The wallet of every currency, as the other areas hold it. Its operations
// arrive with the wallet itself; start-up only hands it around.
#pragma once

namespace korvel::Commons::MultipleCurrencySystem {

class IMultipleCurrencySystem {
public:
    virtual ~IMultipleCurrencySystem() = default;
};

}  // namespace korvel::Commons::MultipleCurrencySystem
