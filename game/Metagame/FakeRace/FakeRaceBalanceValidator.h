// The race's admission paid from the player's wallet.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "commons/fakeracesystem/IFakeRaceBalanceValidator.h"
#include "commons/multiplecurrencysystem/MultipleCurrencySystem.h"

namespace korvel::Plovets::Metagame::FakeRace {

// Puts a race's entry cost to the shared wallet in two separate steps. CanAffordRace only asks,
// and ChargeRaceCost takes the amount without asking again or passing back the wallet's answer, so
// a caller should ask first. Without a wallet, nothing is affordable and charging does nothing.
class FakeRaceBalanceValidator final
    : public korvel::Commons::FakeRaceSystem::IFakeRaceBalanceValidator {
public:
    explicit FakeRaceBalanceValidator(
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystem> wallet)
        : wallet_(std::move(wallet)) {}

    [[nodiscard]] bool CanAffordRace(const std::string& costType, std::int32_t cost) override {
        // The wallet call needs somewhere to write the shortfall; the race only uses the yes or
        // no.
        int missing = 0;
        return wallet_ && wallet_->CanAffordCurrencyAmount(costType, cost, missing);
    }
    void ChargeRaceCost(const std::string& costType, std::int32_t cost) override {
        if (wallet_)
            (void)wallet_->RemoveCurrency(costType, cost, true);
    }

private:
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystem> wallet_;
};

}  // namespace korvel::Plovets::Metagame::FakeRace
