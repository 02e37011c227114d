// The top bar's view model, one for the whole run: the lives figures, the two
// commands (lives popup, a currency tapped) and the events through which the
// presenter drives the bar. The panel reads balances and runs its pop timers
// through the wallet and the timer service it is given here.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/sorbel/Elements/IPanelProperty.h"
#include "commons/timersystem/ITimerSystem.h"
#include "engine/core/Event.h"

namespace korvel::Plovets::UI::Elements::TopIndicators {

class TopIndicatorsPanelProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return false; }

    int CurrentLives = 0;
    int MaxLives = 0;
    bool HasInfiniteLives = false;
    int RemainingTimeForNextLife = 0;
    int InfiniteLivesTime = 0;

    std::function<void()> OnShowLivesPopupPanelCommand;
    std::function<void(const std::string&)> OnCurrencyIndicatorButton;

    // Collaborators of the panel's indicators; either may be null.
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> Wallet;
    std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> Timers;
    // True while a tutorial runs: currency taps are ignored then.
    std::function<bool()> HasActiveFtue;

    engine::Event<> OnPropertyUpdated;
    engine::Event<int> OnRemainingTimeUpdatedForNextHealth;
    engine::Event<int> OnInfiniteLivesTimeUpdated;
    engine::Event<> OnReturnedToMainMenu;
    engine::Event<> OnLevelResulting;
    // (currency, total to show, change)
    engine::Event<const std::string&, int, int> OnTotalCurrencyUpdated;
    engine::Event<> OnUpdateCurrencyIndicators;
    engine::Event<bool> OnHammerIndicatorStatusChanged;
    engine::Event<bool> OnCoinIndicatorStatusChanged;
    engine::Event<const std::string&> OnCurrencyMovedToTopIndicator;
    engine::Event<int> OnLifeMovedToTopIndicator;
    engine::Event<int> OnUpdateLivesIndicator;
    engine::Event<> OnInfiniteLiveMovedToTopIndicator;
    engine::Event<bool> OnRVIndicatorStatusChanged;
    engine::Event<bool> OnLifeIndicatorStatusChanged;
    engine::Event<bool> OnBotCoinIndicatorStatusChanged;

    void TriggerPropertyUpdated() { OnPropertyUpdated.Raise(); }
    void TriggerRemainingTimeUpdatedForNextHealth(int s) {
        OnRemainingTimeUpdatedForNextHealth.Raise(s);
    }
    void TriggerInfiniteLivesTimeUpdated(int s) { OnInfiniteLivesTimeUpdated.Raise(s); }
    void TriggerReturnedToMainMenu() { OnReturnedToMainMenu.Raise(); }
    void TriggerLevelResulting() { OnLevelResulting.Raise(); }
    void TriggerTotalCurrencyUpdated(const std::string& currency, int total, int change) {
        OnTotalCurrencyUpdated.Raise(currency, total, change);
    }
    void TriggerUpdateCurrencyIndicators() { OnUpdateCurrencyIndicators.Raise(); }
    void TriggerHammerIndicatorStatusChanged(bool on) { OnHammerIndicatorStatusChanged.Raise(on); }
    void TriggerCoinIndicatorStatusChanged(bool on) { OnCoinIndicatorStatusChanged.Raise(on); }
    void TriggerCurrencyMovedToTopIndicator(const std::string& currency) {
        OnCurrencyMovedToTopIndicator.Raise(currency);
    }
    void TriggerLifeMovedToTopIndicator(int lives) { OnLifeMovedToTopIndicator.Raise(lives); }
    void TriggerUpdateLivesIndicator(int lives) { OnUpdateLivesIndicator.Raise(lives); }
    void TriggerInfiniteLiveMovedToTopIndicator() { OnInfiniteLiveMovedToTopIndicator.Raise(); }
    void TriggerRVIndicatorStatusChanged(bool on) { OnRVIndicatorStatusChanged.Raise(on); }
    void TriggerLifeIndicatorStatusChanged(bool on) { OnLifeIndicatorStatusChanged.Raise(on); }
    void TriggerBotCoinIndicatorStatusChanged(bool on) { OnBotCoinIndicatorStatusChanged.Raise(on); }
};

}  // namespace korvel::Plovets::UI::Elements::TopIndicators
