// Paying the piggy bank out.
#include "game/Monetization/PiggyBank/PiggyBankRewardHandler.h"

namespace korvel::Plovets::Monetization {

// Collect walks the holder's rewards, adding each to the wallet and then raising this static
// event, which every handler instance shares.
engine::Event<UI::Feedback::RewardSource, const std::string&, int>
    PiggyBankRewardHandler::OnRewardReceived;

void PiggyBankRewardHandler::Collect(
    const korvel::Commons::PiggyBankSystem::PiggyBankRewardHolder& holder) {
    for (const auto& [currencyId, amount] : holder.Rewards) {
        (void)currencySystem_->AddCurrency(currencyId, amount, true);
        // Raised after AddCurrency returns, so listeners run once the wallet has handled that
        // amount.
        OnRewardReceived.Raise(UI::Feedback::RewardSource::PiggyBank, currencyId, amount);
    }
}

}  // namespace korvel::Plovets::Monetization
