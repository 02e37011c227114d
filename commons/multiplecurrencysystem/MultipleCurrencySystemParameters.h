// Settings record of the currency wallet: the definitions of every currency of the game.
#pragma once

#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/multiplecurrencysystem/Currency.h"

namespace korvel::Commons::MultipleCurrencySystem {

// What the wallet needs of its settings.
class IMultipleCurrencySystemParameters {
public:
    virtual ~IMultipleCurrencySystemParameters() = default;
    [[nodiscard]] virtual const std::vector<Currency>& CurrencyArray() const = 0;
};

class MultipleCurrencySystemParameters final : public korvel::Commons::ISystemParameters,
                                               public IMultipleCurrencySystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.MultipleCurrencySystem.MultipleCurrencySystemParameters";

    std::vector<Currency> currencies;

    const std::vector<Currency>& CurrencyArray() const override { return currencies; }

    template <class V>
    void Fields(V& v) {
        v("currencies", currencies);
    }
};

}  // namespace korvel::Commons::MultipleCurrencySystem
