// The game's UI root. While it initialises it installs itself in the game
// flow as the level screen; the level, menu and navigation views come with
// the UI framework.
#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "game/CoreGameplay/Systems/LevelManagers/ICoreGameplayView.h"
#include "game/CoreGameplay/Systems/LevelManagers/IExtraTimeOfferView.h"

namespace korvel::Plovets::UI {

class UiMain final : public CoreGameplay::Systems::LevelManagers::ICoreGameplayView,
                     public CoreGameplay::Systems::LevelManagers::IExtraTimeOfferView,
                     public std::enable_shared_from_this<UiMain> {
public:
    UiMain() = default;
    UiMain(const UiMain&) = delete;
    UiMain& operator=(const UiMain&) = delete;

    // Installs this root as the game flow's level view.
    void Initialize();
    void Tick(float) {}

    void OnGoingIntoLevel() override { inLevel_ = true; }
    void OnExitedTheLevel() override { inLevel_ = false; }
    bool IsInLevel() const { return inLevel_; }

    // Until the level screens exist: a result stays a moment, then the game flow goes on to
    // the level the index names; a clock that runs out is not extended, so the level fails.
    static constexpr float ResultPause = 1.0f;
    void OnLevelResulted(const CoreGameplay::LevelParameters& level,
                         const CoreGameplay::LevelResultParameters& result) override;
    void SetTimeController(
        CoreGameplay::Systems::LevelManagers::ILevelTimeController& controller) override {
        timeController_ = &controller;
    }
    void TimeEnded() override;
    void RewardedVideoWatched(bool) override {}

private:
    bool inLevel_ = false;
    CoreGameplay::Systems::LevelManagers::ILevelTimeController* timeController_ = nullptr;
    engine::Tween nextLevel_;
};

}  // namespace korvel::Plovets::UI
