// Stand-in for the currency wallet: created from its settings record and
// handed to the systems that will pay and earn through it.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/multiplecurrencysystem/MultipleCurrencySystemParameters.h"

namespace korvel::Commons::MultipleCurrencySystem {

class MultipleCurrencySystem final : public IMultipleCurrencySystem {
public:
    explicit MultipleCurrencySystem(std::shared_ptr<MultipleCurrencySystemParameters> parameters)
        : parameters_(std::move(parameters)) {}
    MultipleCurrencySystem(const MultipleCurrencySystem&) = delete;
    MultipleCurrencySystem& operator=(const MultipleCurrencySystem&) = delete;

private:
    std::shared_ptr<MultipleCurrencySystemParameters> parameters_;
};

}  // namespace korvel::Commons::MultipleCurrencySystem
