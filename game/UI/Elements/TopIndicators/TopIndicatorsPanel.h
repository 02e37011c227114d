// The top bar: the currency counters (coins at the top and at the bottom of
// the level, hammers, skip tokens) and the lives counter. It shows what its
// property's events tell it: totals with the amounts still flying held back,
// which counters are shown, the lives figures and the landing pulses. At each
// opening every counter starts from the wallet's balance as it is.
#pragma once

#include <vector>

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/UI/Elements/TopIndicators/CurrencyIndicatorUI.h"
#include "game/UI/Elements/TopIndicators/LifeIndicatorUI.h"
#include "game/UI/Elements/TopIndicators/TopIndicatorsPanelProperty.h"

namespace korvel::Plovets::UI::Elements::TopIndicators {

class TopIndicatorsPanel final
    : public korvel::Commons::Sorbel::UiPanel<TopIndicatorsPanelProperty> {
public:
    // Authored.
    std::vector<engine::Handle<CurrencyIndicatorUI>> currencyIndicatorArray;
    engine::Handle<CurrencyIndicatorUI> topCoinIndicator;
    engine::Handle<CurrencyIndicatorUI> botCoinIndicator;
    engine::Handle<CurrencyIndicatorUI> hammerIndicator;
    engine::Handle<CurrencyIndicatorUI> rvIndicator;
    engine::Handle<LifeIndicatorUI> lifeIndicatorUI;

    korvel::Commons::Sorbel::UiResult<korvel::Commons::Sorbel::UiError> Initialize(
        korvel::Commons::Sorbel::IUiWindowManager& manager) override;
    // The life counter's plus button.
    void OnAddLives();

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    void UpdateIndicators();
    void RefreshLives();
    void StopPops();
    template <class F>
    void ForEachIndicator(F&& f) {
        for (const auto& handle : currencyIndicatorArray) {
            if (auto* indicator = handle.Get()) {
                f(*indicator);
            }
        }
    }

    bool buttonsInitialized_ = false;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace korvel::Plovets::UI::Elements::TopIndicators
