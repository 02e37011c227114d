// The top bar's presenter. It keeps, per currency, the last wallet total and
// the amount still flying to the bar (rewards are added to the wallet first and
// flown afterwards), so the bar shows the total minus what is in flight and
// counts each landing in. It relays the lives system's figures and timers and
// decides which counters show: in the main menu coins, hammers, skip tokens
// and lives; in a level, from each stage start, the level's coin counter (from
// the first level that pays coins) and the lives counter.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "commons/timersystem/ITimerSystem.h"
#include "engine/core/Event.h"
#include "game/CoreGameplay/LevelParameters.h"
#include "game/CoreGameplay/Systems/LivesSystem/ILifeTimerListener.h"
#include "game/CoreGameplay/Systems/LivesSystem/PlayerLivesSystem.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/UI/Elements/TopIndicators/TopIndicatorsPanelProperty.h"
#include "game/UI/Feedback/ITopIndicatorsView.h"
#include "game/UI/Views/ButtonFeedback.h"
#include "game/UI/Views/IShopNavigation.h"
#include "game/UI/Views/IShopOfferPopupView.h"

namespace korvel::Plovets::UI::Views {

class PlayerLivesView;

class TopIndicatorsView final : public CoreGameplay::Systems::LivesSystem::ILifeTimerListener,
                                public Feedback::ITopIndicatorsView,
                                public std::enable_shared_from_this<TopIndicatorsView> {
public:
    struct Services {
        std::shared_ptr<CoreGameplay::Systems::LivesSystem::PlayerLivesSystem> lives;
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> wallet;
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timers;
        std::shared_ptr<Infrastructure::HapticSystem> haptics;
        std::function<bool()> hasActiveFtue;
        // The currency tracker's first level number that pays coins.
        int levelNumberToStartEarningCoin = 1;
    };

    // Registers the view with the lives system and hears the wallet for the run. Any
    // collaborator may be null.
    static std::shared_ptr<TopIndicatorsView> Create(
        korvel::Commons::Sorbel::Sorbel& root, std::weak_ptr<PlayerLivesView> playerLivesView,
        std::shared_ptr<IShopOfferPopupView> shopOfferPopupView,
        std::shared_ptr<IShopNavigation> navigationView, Services services);
    TopIndicatorsView(korvel::Commons::Sorbel::Sorbel& root,
                      std::weak_ptr<PlayerLivesView> playerLivesView,
                      std::shared_ptr<IShopOfferPopupView> shopOfferPopupView,
                      std::shared_ptr<IShopNavigation> navigationView, Services services);
    TopIndicatorsView(const TopIndicatorsView&) = delete;
    TopIndicatorsView& operator=(const TopIndicatorsView&) = delete;

    void UpdateProperties();
    void OpenPanel();
    void ClosePanel();
    [[nodiscard]] bool IsActive() const;

    // Level life cycle, from the UI root.
    void LevelStarted(const CoreGameplay::LevelParameters& level);
    void StageStarted();
    void StageCompleted();
    void LevelResulting();
    void LevelDestroying();
    void OnReturnedToMainMenu();
    void OnObjectSelectionPanelOpened() { ClosePanel(); }
    void OnObjectSelectionPanelClosed() { OpenPanel(); }

    // Which counters show, for the other views.
    void CloseAllIndicators();
    void OpenTopCoinIndicatorOnly() override;
    void OpenBotCoinIndicator();
    void RevertToStageStartedState() override { StageStarted(); }
    void ToggleHammerIndicator(bool active);
    void ToggleCoinIndicator(bool active);
    void LevelSuccessScreenClosed();

    // Amounts in flight. Reserve after the wallet has the amount; each landing counts its
    // share in.
    void SetMissingCurrencyForAnimation(const std::string& currency, int missingAmount) override;
    void CurrencyMovedToTopIndicator(const std::string& currency, float amount) override;
    void UpdateMissingCurrencyForAnimation(const std::string& currency, float amount);
    // The amount of the currency still in flight; 0 without an entry.
    [[nodiscard]] float MissingCurrency(const std::string& currency) const;

    // Lives landing.
    void UpdateLivesIndicatorForAnimation(int lives) override;
    void OnLifeMovedToTopIndicator(int currentLives) override;
    void OnInfiniteLiveMovedToTopIndicator() override;

    // ILifeTimerListener
    void OnRemainingTimeUpdatedForNextHealth(int seconds) override;
    void OnInfiniteLivesStateUpdated(bool active) override;
    void OnInfiniteLivesTimeUpdated(int seconds) override;

    // The panel's commands.
    void OnShowLivesPopupPanelCommand();
    void OnCurrencyIndicatorButton(const std::string& currencyId);

    const std::shared_ptr<Elements::TopIndicators::TopIndicatorsPanelProperty>& Property() const {
        return property_;
    }

    // The shown amount: the total less what is in flight, taken in single precision and
    // rounded to the nearest whole number, ties to the even one.
    [[nodiscard]] static int Shown(int total, float missing);

private:
    void Subscribe();
    void OnWalletChanged(const std::string& currency, int total, int change);
    [[nodiscard]] int Total(const std::string& currency) const;

    korvel::Commons::Sorbel::Sorbel& root_;
    std::weak_ptr<PlayerLivesView> playerLivesView_;
    std::shared_ptr<IShopOfferPopupView> shopOfferPopupView_;
    std::shared_ptr<IShopNavigation> navigationView_;
    Services services_;
    ButtonFeedback feedback_;
    std::shared_ptr<Elements::TopIndicators::TopIndicatorsPanelProperty> property_;
    std::map<std::string, int> currencies_;
    std::map<std::string, float> missingCurrenciesForAnimation_;
    CoreGameplay::LevelParameters levelParameters_;
    bool onMetaScene_ = false;
    bool isPlayingLevel_ = false;
    engine::Subscription walletChanged_;
    engine::Subscription livesChanged_;
};

}  // namespace korvel::Plovets::UI::Views
