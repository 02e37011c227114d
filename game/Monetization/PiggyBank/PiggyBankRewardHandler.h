// Pays a bought-out piggy bank into the wallet, and tells the reward feedback each amount.
#pragma once

#include <memory>
#include <string>

#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/piggybanksystem/IPiggyBankRewardHandler.h"
#include "engine/core/Event.h"
#include "game/UI/Feedback/RewardSource.h"

namespace korvel::Plovets::Monetization {

class PiggyBankRewardHandler final
    : public korvel::Commons::PiggyBankSystem::IPiggyBankRewardHandler {
public:
    explicit PiggyBankRewardHandler(
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
            currencySystem)
        : currencySystem_(std::move(currencySystem)) {}

    void Collect(const korvel::Commons::PiggyBankSystem::PiggyBankRewardHolder& holder) override;

    // (source, currency id, amount) for every currency paid.
    static engine::Event<UI::Feedback::RewardSource, const std::string&, int> OnRewardReceived;

private:
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
        currencySystem_;
};

}  // namespace korvel::Plovets::Monetization
