// A currency counter of the top bar.
#include "game/UI/Elements/TopIndicators/CurrencyIndicatorUI.h"

#include <algorithm>

namespace korvel::Plovets::UI::Elements::TopIndicators {

// Shows one currency's balance, forwards taps with the currency id and pulses the icon. The
// services given here are optional: without a wallet UpdateIndicators leaves the text alone, and
// without a tutorial check taps go straight to the callback.
void CurrencyIndicatorUI::SetServices(
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> wallet,
    std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timers,
    std::function<bool()> hasActiveFtue) {
    wallet_ = std::move(wallet);
    timers_ = std::move(timers);
    hasActiveFtue_ = std::move(hasActiveFtue);
}

void CurrencyIndicatorUI::Toggle(bool active) {
    gameObject().SetActive(active);
    // The button has its own handle, so it is switched separately and follows even when it is not
    // a child of this object.
    if (auto* b = button.Get()) {
        b->SetActive(active);
    }
}

void CurrencyIndicatorUI::UpdateIndicators() {
    if (wallet_) {
        OnCurrencyAmountChanged(wallet_->GetCurrencyBalance(currency));
    }
}

void CurrencyIndicatorUI::OnCurrencyAmountChanged(int total) {
    if (auto* text = amountText.Get()) {
        text->SetText(std::to_string(std::max(total, 0)));
    }
}

void CurrencyIndicatorUI::OnCurrencyButton() {
    if (hasActiveFtue_ && hasActiveFtue_()) {
        return;
    }
    if (buttonCallback_) {
        buttonCallback_(currency);
    }
}

void CurrencyIndicatorUI::PlayPopAnimation() {
    // The resting scale is taken at the first pulse, once the template has placed the icon.
    if (!popReady_) {
        // Done once, because SetTargets stops a running pulse; later changes to popDuration or
        // currencyIcon are therefore not picked up.
        pop_.SetTargets({currencyIcon}, popDuration);
        popReady_ = true;
    }
    pop_.Play(timers_.get());
}

void CurrencyIndicatorUI::CleanUp() {
    pop_.Stop();
}

}  // namespace korvel::Plovets::UI::Elements::TopIndicators
