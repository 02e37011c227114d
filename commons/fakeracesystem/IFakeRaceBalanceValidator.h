// Pays the race's admission from the player's balance.
#pragma once

#include <cstdint>
#include <string>

namespace korvel::Commons::FakeRaceSystem {

class IFakeRaceBalanceValidator {
public:
    virtual ~IFakeRaceBalanceValidator() = default;
    [[nodiscard]] virtual bool CanAffordRace(const std::string& costType, std::int32_t cost) = 0;
    virtual void ChargeRaceCost(const std::string& costType, std::int32_t cost) = 0;
};

}  // namespace korvel::Commons::FakeRaceSystem
