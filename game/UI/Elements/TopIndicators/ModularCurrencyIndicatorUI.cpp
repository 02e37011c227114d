// The self-updating currency counter.
#include "game/UI/Elements/TopIndicators/ModularCurrencyIndicatorUI.h"

#include "commons/multiplecurrencysystem/MultipleCurrencySystem.h"

namespace korvel::Plovets::UI::Elements::TopIndicators {

using korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystem;

// Shows the current balance once, then follows the wallet's change event, while LevelCreated
// decides whether the counter is visible. A null wallet skips only the first reading; the
// subscription is made either way.
void ModularCurrencyIndicatorUI::Initialize(
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> wallet,
    int levelNumberToStartEarningCoin) {
    if (wallet) {
        Show(wallet->GetCurrencyBalance(currency));
    }
    levelNumberToStartEarningCoin_ = levelNumberToStartEarningCoin;
    walletChanged_ = MultipleCurrencySystem::OnCurrencyAmountChanged.SubscribeScoped(
        [this](const std::string& id, int total, int) {
            // The event is static and shared by the currencies, so the id picks out this counter's
            // changes.
            if (id == currency) {
                Show(total);
            }
        });
}

void ModularCurrencyIndicatorUI::LevelCreated(const CoreGameplay::LevelParameters& level) {
    if (auto* r = root.Get()) {
        // The starting level itself counts: with a start of 5, index 4 hides the root and 5 shows
        // it.
        r->SetActive(level.levelIndex >= levelNumberToStartEarningCoin_);
    }
}

void ModularCurrencyIndicatorUI::Show(int total) {
    if (auto* text = amountText.Get()) {
        text->SetText(std::to_string(total));
    }
}

}  // namespace korvel::Plovets::UI::Elements::TopIndicators
