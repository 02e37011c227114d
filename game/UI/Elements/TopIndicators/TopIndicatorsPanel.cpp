// The top bar's reactions to its property.
#include "game/UI/Elements/TopIndicators/TopIndicatorsPanel.h"

namespace korvel::Plovets::UI::Elements::TopIndicators {

namespace Sorbel = korvel::Commons::Sorbel;

namespace {
// Turns the property's events into calls on the counters. OnOpened passes the wallet, timers and
// tutorial check to the counters, subscribes a handler to each event it follows, then draws the
// current state; OnClosed drops those subscriptions. Amounts and pulses reach a counter by
// matching its currency id across the authored array, while showing and hiding goes through the
// named handles. Handles are resolved at each use, so a counter that is absent is skipped.
void ToggleIndicator(const engine::Handle<CurrencyIndicatorUI>& handle, bool active) {
    if (auto* indicator = handle.Get()) {
        indicator->Toggle(active);
    }
}
}  // namespace

Sorbel::UiResult<Sorbel::UiError> TopIndicatorsPanel::Initialize(
    Sorbel::IUiWindowManager& manager) {
    if (auto* life = lifeIndicatorUI.Get()) {
        life->onAddLives = [this] { OnAddLives(); };
    }
    return UiPanel::Initialize(manager);
}

// Both the property and its command are tested at the press, since the callback set in Initialize
// may run when either is unset.
void TopIndicatorsPanel::OnAddLives() {
    if (property && property->OnShowLivesPopupPanelCommand) {
        property->OnShowLivesPopupPanelCommand();
    }
}

void TopIndicatorsPanel::OnOpened() {
    if (!property) {
        UiPanel::OnOpened();
        return;
    }
    TopIndicatorsPanelProperty& p = *property;
    ForEachIndicator([&p](CurrencyIndicatorUI& indicator) {
        indicator.SetServices(p.Wallet, p.Timers, p.HasActiveFtue);
    });
    if (auto* life = lifeIndicatorUI.Get()) {
        life->SetTimers(p.Timers);
    }
    // The flag keeps the button callbacks to a single setup across openings. The callback looks up
    // property when tapped instead of capturing p, so it does not hold on to the property of the
    // first opening.
    if (!buttonsInitialized_) {
        buttonsInitialized_ = true;
        ForEachIndicator([this](CurrencyIndicatorUI& indicator) {
            indicator.SetButtonCallback([this](const std::string& id) {
                if (property && property->OnCurrencyIndicatorButton) {
                    property->OnCurrencyIndicatorButton(id);
                }
            });
        });
    }

    // Handlers capture this, so their lifetime is tied to the scoped subscriptions stored here.
    // OnClosed empties the list; without that, a reopened panel would answer each event twice.
    auto& s = subscriptions_;
    s.push_back(p.OnPropertyUpdated.SubscribeScoped([this] { RefreshLives(); }));
    // The event's total is shown as it stands and its change is ignored: a total of 120 with a
    // change of 20 passes 120 on. The loop does not stop at the first match, so counters that
    // share a currency stay in step.
    s.push_back(p.OnTotalCurrencyUpdated.SubscribeScoped(
        [this](const std::string& currency, int total, int) {
            ForEachIndicator([&](CurrencyIndicatorUI& indicator) {
                if (indicator.CurrencyId() == currency) {
                    indicator.OnCurrencyAmountChanged(total);
                }
            });
        }));
    // The lives figures are refreshed before the life counter is shown again, and pulses still
    // running from the level are stopped last.
    s.push_back(p.OnReturnedToMainMenu.SubscribeScoped([this] {
        ToggleIndicator(botCoinIndicator, false);
        ToggleIndicator(rvIndicator, true);
        ToggleIndicator(hammerIndicator, true);
        ToggleIndicator(topCoinIndicator, true);
        RefreshLives();
        if (auto* life = lifeIndicatorUI.Get()) {
            life->Toggle(true);
        }
        StopPops();
    }));
    s.push_back(p.OnLevelResulting.SubscribeScoped([this] {
        if (auto* life = lifeIndicatorUI.Get()) {
            life->Toggle(false);
        }
        ToggleIndicator(hammerIndicator, false);
        ToggleIndicator(rvIndicator, false);
        ToggleIndicator(topCoinIndicator, false);
        ToggleIndicator(botCoinIndicator, false);
        StopPops();
    }));
    s.push_back(p.OnRemainingTimeUpdatedForNextHealth.SubscribeScoped([this](int seconds) {
        if (auto* life = lifeIndicatorUI.Get()) {
            life->OnRemainingTimeUpdatedForNextLife(seconds);
        }
    }));
    s.push_back(p.OnInfiniteLivesTimeUpdated.SubscribeScoped([this](int seconds) {
        if (auto* life = lifeIndicatorUI.Get()) {
            life->OnInfiniteLivesTimeUpdated(seconds);
        }
    }));
    s.push_back(p.OnUpdateCurrencyIndicators.SubscribeScoped([this] { UpdateIndicators(); }));
    // Pairs each status event with the handle it switches; both pointers lead to members, not to
    // locals. The lambda copies the handle pointer out of the row because this array is gone once
    // OnOpened returns, so capturing the row by reference would dangle.
    const struct {
        engine::Event<bool>* event;
        engine::Handle<CurrencyIndicatorUI>* indicator;
    } toggles[] = {{&p.OnHammerIndicatorStatusChanged, &hammerIndicator},
                   {&p.OnCoinIndicatorStatusChanged, &topCoinIndicator},
                   {&p.OnBotCoinIndicatorStatusChanged, &botCoinIndicator},
                   {&p.OnRVIndicatorStatusChanged, &rvIndicator}};
    for (const auto& toggle : toggles) {
        s.push_back(toggle.event->SubscribeScoped(
            [indicator = toggle.indicator](bool active) { ToggleIndicator(*indicator, active); }));
    }
    s.push_back(p.OnLifeIndicatorStatusChanged.SubscribeScoped([this](bool active) {
        if (auto* life = lifeIndicatorUI.Get()) {
            life->Toggle(active);
        }
    }));
    s.push_back(p.OnCurrencyMovedToTopIndicator.SubscribeScoped([this](const std::string& id) {
        ForEachIndicator([&](CurrencyIndicatorUI& indicator) {
            if (indicator.CurrencyId() == id) {
                indicator.PlayPopAnimation();
            }
        });
    }));
    s.push_back(p.OnUpdateLivesIndicator.SubscribeScoped([this](int lives) {
        if (auto* life = lifeIndicatorUI.Get()) {
            life->UpdateLifeIndicator(lives);
        }
    }));
    // Writes the new number before starting the pulse, so the icon swells beside the updated
    // count.
    s.push_back(p.OnLifeMovedToTopIndicator.SubscribeScoped([this](int lives) {
        if (auto* life = lifeIndicatorUI.Get()) {
            life->UpdateLifeIndicator(lives);
            life->PlayPopAnimation();
        }
    }));
    s.push_back(p.OnInfiniteLiveMovedToTopIndicator.SubscribeScoped([this] {
        if (auto* life = lifeIndicatorUI.Get()) {
            life->PlayPopAnimation();
        }
    }));
    // Events raised before the subscriptions were made have been missed, so the current state is
    // drawn once here.
    UpdateIndicators();
    UiPanel::OnOpened();
}

void TopIndicatorsPanel::OnClosed() {
    // Subscriptions go first, so that no event can start a new pulse on a counter that has just
    // been cleaned up.
    subscriptions_.clear();
    ForEachIndicator([](CurrencyIndicatorUI& indicator) { indicator.CleanUp(); });
    UiPanel::OnClosed();
}

void TopIndicatorsPanel::UpdateIndicators() {
    ForEachIndicator([](CurrencyIndicatorUI& indicator) { indicator.UpdateIndicators(); });
    RefreshLives();
}

// Redraws the life counter from the property's stored figures, so whoever raises OnPropertyUpdated
// must have written them beforehand. Does nothing without a counter or a property.
void TopIndicatorsPanel::RefreshLives() {
    if (auto* life = lifeIndicatorUI.Get(); life != nullptr && property) {
        life->UpdateUIElements(property->HasInfiniteLives, property->CurrentLives,
                               property->MaxLives, property->RemainingTimeForNextLife,
                               property->InfiniteLivesTime);
    }
}

// The life counter has its own type and is not in the array, so it needs a separate call.
void TopIndicatorsPanel::StopPops() {
    ForEachIndicator([](CurrencyIndicatorUI& indicator) { indicator.CleanUp(); });
    if (auto* life = lifeIndicatorUI.Get()) {
        life->CleanUp();
    }
}

}  // namespace korvel::Plovets::UI::Elements::TopIndicators
