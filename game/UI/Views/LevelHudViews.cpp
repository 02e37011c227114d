// Building the level HUD's presenters from the running game's systems.
#include "game/UI/Views/LevelHudViews.h"

#include "game/CoreGameplay/CoreFeature.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"

namespace korvel::Plovets::UI::Views {

using Init::GameSystems;

namespace {

// Builds the level's presenters in dependency order and forwards the level life cycle to those
// that follow it. The constructor reads the game's systems once and hands them over as services,
// null or empty where a system is absent. The lives view comes first because the top bar is built
// on it, and the pause panel in turn needs the top bar. Answers that can change during play, such
// as whether an Ftue is active, go in as functions asked at call time.
bool HasActiveFtue() {
    auto* flow = GameSystems::Flux();
    return flow != nullptr && flow->Ftue() && flow->Ftue()->HasActiveFtue();
}

}  // namespace

LevelHudViews::LevelHudViews(korvel::Commons::Sorbel::Sorbel& root, IUIMain& uiMain,
                             std::shared_ptr<ILivesFeedback> livesFeedback,
                             std::shared_ptr<IShopOfferPopupView> shopOfferPopupView,
                             std::shared_ptr<IShopNavigation> shopNavigation)
    : shopOfferPopupView_(std::move(shopOfferPopupView)) {
    auto* core = GameSystems::Core();
    auto* moneta = GameSystems::Moneta();
    auto* infra = GameSystems::Infra();
    auto* flow = GameSystems::Flux();
    // A system is null when its feature is missing. The views are built all the same, which lets
    // the class's accessors dereference them without a check.
    const auto lives = core != nullptr ? core->PlayerLivesSystem : nullptr;
    const auto wallet = moneta != nullptr ? moneta->MultipleCurrencySystem : nullptr;
    const auto timers = infra != nullptr ? infra->TimerSystem : nullptr;
    const auto haptics = infra != nullptr ? infra->HapticSystem : nullptr;

    playerLives_ = std::make_shared<PlayerLivesView>(PlayerLivesView::Services{lives, wallet, haptics});
    playerLives_->Initialize(root, std::move(livesFeedback), shopNavigation);

    TopIndicatorsView::Services top{lives, wallet, timers, haptics, HasActiveFtue, 1};
    if (moneta != nullptr && moneta->CurrencyTrackerSystem) {
        top.levelNumberToStartEarningCoin =
            moneta->CurrencyTrackerSystem->LevelNumberToStartEarningCoin();
    }
    // The shopOfferPopupView parameter was moved from in the initializer list, so the member has
    // to be passed from here on.
    topIndicators_ = TopIndicatorsView::Create(root, playerLives_, shopOfferPopupView_, shopNavigation,
                                              std::move(top));
    // The two views refer to each other. The lives view had to exist before the top bar could be
    // created, so its side of the link is set afterwards.
    playerLives_->SetTopIndicatorsView(topIndicators_);

    lifeLossWarning_ = LifeLossWarningView::Create(
        root, uiMain, {lives, haptics, flow != nullptr ? flow->Fx() : nullptr});

    LevelPauseView::Services pause{infra != nullptr ? infra->SettingSystem : nullptr, haptics, lives,
                                   {}};
    if (core != nullptr && core->LevelManager) {
        // Held weakly, so the pause panel does not keep the level manager alive; once the manager
        // is gone the call does nothing.
        std::weak_ptr<CoreGameplay::Systems::LevelManagers::LevelManager> manager =
            core->LevelManager;
        pause.pauseLevelTimer = [manager](bool paused) {
            if (auto m = manager.lock()) {
                m->PauseLevelTimer(paused);
            }
        };
    }
    levelPause_ = std::make_unique<LevelPauseView>(root, topIndicators_, std::move(pause));

    BoosterView::Services boosters{core != nullptr ? core->BoosterSystem : nullptr,
                                   wallet,
                                   timers,
                                   haptics,
                                   HasActiveFtue,
                                   {},
                                   [] {
                                       // Looked up on each call rather than captured; without a
                                       // game flow the number is 1.
                                       auto* f = GameSystems::Flux();
                                       return f != nullptr ? f->StandardLevelNumber() : 1;
                                   }};
    if (core != nullptr && core->LevelManager) {
        std::weak_ptr<CoreGameplay::Systems::LevelManagers::LevelManager> manager =
            core->LevelManager;
        // The colour is asked for on each call, so it follows the manager's current difficulty
        // visuals. A missing manager, provider or set of visuals gives nullopt.
        boosters.halfCircleColor = [manager]() -> std::optional<engine::Color> {
            auto m = manager.lock();
            const auto* visuals = m && m->VisualProvider() != nullptr
                                      ? m->VisualProvider()->GetDifficultyVisuals()
                                      : nullptr;
            if (visuals == nullptr) {
                return std::nullopt;
            }
            return visuals->BoosterHalfCircleColor();
        };
    }
    boosters_ = std::make_unique<BoosterView>(root, shopOfferPopupView_, std::move(boosters));
}

void LevelHudViews::LevelStarted(const CoreGameplay::LevelParameters& level) {
    // The top bar is told of the level before its panel opens.
    topIndicators_->LevelStarted(level);
    topIndicators_->OpenPanel();
    boosters_->LevelStarted(level);
}

void LevelHudViews::StageStarted(CoreGameplay::LevelType type, int current, int total) {
    topIndicators_->StageStarted();
    boosters_->StageStarted(type, current, total);
}

void LevelHudViews::StageCompleted(CoreGameplay::LevelType type, int current, int total) {
    topIndicators_->StageCompleted();
    boosters_->StageCompleted(type, current, total);
}

void LevelHudViews::LevelResulting() {
    topIndicators_->LevelResulting();
    boosters_->LevelEnded();
    levelPause_->LevelResulting();
}

void LevelHudViews::LevelDestroying() {
    topIndicators_->LevelDestroying();
    boosters_->LevelDestroying();
    levelPause_->OnLevelDestroying();
}

void LevelHudViews::ReturnedToMainMenu() {
    topIndicators_->OnReturnedToMainMenu();
    // A pause panel that is already closed is left alone: this call ends in LevelPauseView::Close,
    // which returns when the panel is not active.
    levelPause_->OnLevelDestroying();
}

}  // namespace korvel::Plovets::UI::Views
