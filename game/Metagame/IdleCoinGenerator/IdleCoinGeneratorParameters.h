// Settings record of the cash register: the id of its saved countdown, the coins per payout,
// the fill time, the section that switches it on and the video multiplier.
#pragma once

#include <string>

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Plovets::Metagame {

struct IdleCoinGeneratorRVData {
    int rvMultiplier = 2;

    template <class V>
    void Fields(V& v) {
        v("rvMultiplier", rvMultiplier);
    }
};

class IIdleCoinGeneratorParameters {
public:
    virtual ~IIdleCoinGeneratorParameters() = default;
    [[nodiscard]] virtual const std::string& TimerID() const = 0;
    [[nodiscard]] virtual int CurrencyAmount() const = 0;
    [[nodiscard]] virtual int Cooldown() const = 0;
    [[nodiscard]] virtual int CurrencyRvMultiplier() const = 0;
    [[nodiscard]] virtual const std::string& RequiredSectionToGenerateCoin() const = 0;
};

class IdleCoinGeneratorParameters final : public korvel::Commons::ISystemParameters,
                                          public IIdleCoinGeneratorParameters {
public:
    static constexpr const char* TypeName = "korvel.Plovets.Metagame.IdleCoinGeneratorParameters";

    std::string timerId;
    int currencyAmount = 0;
    // Seconds.
    int cooldown = 0;
    // The id of the section whose completion switches the register on.
    std::string requiredSection;
    IdleCoinGeneratorRVData rvData;

    template <class V>
    void Fields(V& v) {
        v("timerId", timerId);
        v("currencyAmount", currencyAmount);
        v("cooldown", cooldown);
        v("requiredSection", requiredSection);
        v("rvData", rvData);
    }

    const std::string& TimerID() const override { return timerId; }
    int CurrencyAmount() const override { return currencyAmount; }
    int Cooldown() const override { return cooldown; }
    int CurrencyRvMultiplier() const override { return rvData.rvMultiplier; }
    const std::string& RequiredSectionToGenerateCoin() const override { return requiredSection; }
};

}  // namespace korvel::Plovets::Metagame
