// The success screen's presenter. At a won level's result it fills the screen's property from
// the next level, the bookstore's tasks, the currency tracker and the rewarded videos, holds
// the paid hammers and coins back on the top bar (they are in the wallet already and are
// counted in as their icons land) and opens the screen a second of game time later. It carries
// out the screen's commands: the multiplier video through the rewarded-video system (a held
// skip token is spent in its place), then home or the next level through the game flow, which
// closes the screen once it has taken the request.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/sorbel/Core/Sorbel.h"
#include "commons/timersystem/ITimerSystem.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "game/CoreGameplay/LevelParameters.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/Monetization/CurrencyTracker/CurrencyTrackerSystem.h"
#include "game/UI/Feedback/UIFeedbackController.h"
#include "game/UI/Screens/LevelSuccessProperty.h"
#include "game/UI/Views/TopIndicatorsView.h"

namespace korvel::Plovets::UI::Views {

class LevelSuccessView {
public:
    // Each is looked up when it is needed, so the view keeps no feature alive.
    struct Services {
        std::shared_ptr<Infrastructure::HapticSystem> haptics;
        // Game-time countdowns; without one a game-time delayed call stands in.
        std::function<std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem>()> timers;
        // The level the player plays next (the index has already moved on at a win).
        std::function<CoreGameplay::LevelParameters()> nextLevel;
        std::function<bool()> hasAffordableTask;
        // Null when the game runs without one: the screen then shows nothing was paid.
        std::function<std::shared_ptr<Monetization::CurrencyTrackerSystem>()> tracker;
        std::function<bool()> hasRVSkip;
        // Asks for the coin-multiplier video; the answer comes once.
        std::function<void(std::function<void(bool)>)> watchVideo;
        // The game flow's commands; each calls its argument once the request is taken.
        std::function<void(std::function<void()>)> returnToMeta;
        std::function<void(std::function<void()>)> nextLevelCommand;
    };
    static constexpr float OpeningDelay = 1.0f;
    static constexpr const char* HammerId = "hammer";
    static constexpr const char* CoinId = "coin";

    // root lives for the whole run; the top bar and the feedback entry point may be null.
    LevelSuccessView(korvel::Commons::Sorbel::Sorbel& root,
                     std::shared_ptr<TopIndicatorsView> topIndicatorsView,
                     std::shared_ptr<Feedback::UIFeedbackController> feedbackController,
                     Services services);
    ~LevelSuccessView();
    LevelSuccessView(const LevelSuccessView&) = delete;
    LevelSuccessView& operator=(const LevelSuccessView&) = delete;

    // Only a won level opens the screen.
    void OnLevelResulted(const CoreGameplay::LevelParameters& level, bool success);
    void OnWatchRvCommand();
    void OnRVWatched(bool success);
    void OnReturnHomeCommand();
    void OnPlayNextLevelCommand();
    void ClosePanel();

    const std::shared_ptr<Screens::LevelSuccessProperty>& Property() const { return property_; }

private:
    void Open(const CoreGameplay::LevelParameters& level);
    void PlayHapticFeedback();
    [[nodiscard]] static int Sum(const std::vector<Monetization::CollectedCurrencyHolder>& lines,
                                 const std::string& currency);

    korvel::Commons::Sorbel::Sorbel& root_;
    std::shared_ptr<TopIndicatorsView> topIndicatorsView_;
    std::shared_ptr<Feedback::UIFeedbackController> feedbackController_;
    Services services_;
    std::shared_ptr<Screens::LevelSuccessProperty> property_;
    std::vector<Monetization::CollectedCurrencyHolder> paid_;
    std::string countdown_;
    engine::Tween fallbackCountdown_;
    engine::Subscription noAdsOffer_;
    engine::Subscription paymentCompleted_;
    // Lets answers that come after the view is gone end quietly.
    std::shared_ptr<LevelSuccessView*> self_ = std::make_shared<LevelSuccessView*>(this);
};

}  // namespace korvel::Plovets::UI::Views
