// The presenters of the level's top bar, booster bar, lives popup, pause panel
// and life-loss warning, built together by the UI root with the running game's
// systems and told of the level life cycle by it. The top bar opens with the
// first level: the game has no main menu yet to open it first.
#pragma once

#include <memory>

#include "commons/sorbel/Core/Sorbel.h"
#include "game/CoreGameplay/LevelParameters.h"
#include "game/CoreGameplay/LevelType.h"
#include "game/UI/IUIMain.h"
#include "game/UI/Views/BoosterView.h"
#include "game/UI/Views/LevelPauseView.h"
#include "game/UI/Views/LifeLossWarningView.h"
#include "game/UI/Views/PlayerLivesView.h"
#include "game/UI/Views/IShopNavigation.h"
#include "game/UI/Views/IShopOfferPopupView.h"
#include "game/UI/Views/TopIndicatorsView.h"

namespace korvel::Plovets::UI::Views {

class LevelHudViews final {
public:
    // Takes the systems from the running game; a game without them gets views that do
    // nothing. uiMain owns this and outlives it. The coin offer opens through
    // shopOfferPopupView; a player short of a currency is sent on through shopNavigation.
    LevelHudViews(korvel::Commons::Sorbel::Sorbel& root, IUIMain& uiMain,
                  std::shared_ptr<ILivesFeedback> livesFeedback,
                  std::shared_ptr<IShopOfferPopupView> shopOfferPopupView,
                  std::shared_ptr<IShopNavigation> shopNavigation);
    LevelHudViews(const LevelHudViews&) = delete;
    LevelHudViews& operator=(const LevelHudViews&) = delete;

    void LevelStarted(const CoreGameplay::LevelParameters& level);
    void StageStarted(CoreGameplay::LevelType type, int current, int total);
    void StageCompleted(CoreGameplay::LevelType type, int current, int total);
    void LevelResulting();
    void LevelDestroying();
    void ReturnedToMainMenu();

    TopIndicatorsView& TopIndicators() { return *topIndicators_; }
    const std::shared_ptr<TopIndicatorsView>& TopIndicatorsHandle() const { return topIndicators_; }
    PlayerLivesView& PlayerLives() { return *playerLives_; }
    LifeLossWarningView& LifeLossWarning() { return *lifeLossWarning_; }
    LevelPauseView& LevelPause() { return *levelPause_; }
    BoosterView& Boosters() { return *boosters_; }
    // The coin offer, for the level's other popups when the coins do not reach.
    void OpenCoinOffer() {
        if (shopOfferPopupView_)
            shopOfferPopupView_->OpenPanel("Coin");
    }

private:
    std::shared_ptr<IShopOfferPopupView> shopOfferPopupView_;
    std::shared_ptr<PlayerLivesView> playerLives_;
    std::shared_ptr<TopIndicatorsView> topIndicators_;
    std::shared_ptr<LifeLossWarningView> lifeLossWarning_;
    std::unique_ptr<LevelPauseView> levelPause_;
    std::unique_ptr<BoosterView> boosters_;
};

}  // namespace korvel::Plovets::UI::Views
