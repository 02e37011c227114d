// Plays the shipped levels one after another on its own, driving the level manager the way
// the game flow does: the level index under save key 10000, the level loaded at start, the
// next one (or the same one after a failure) prepared a moment after a result, the clock
// stepped each frame and the save store's late-frame step. Until the level screens exist it
// stands in for their view, and a run-out clock is declined at once, so the level fails.
#pragma once

#include <filesystem>
#include <memory>

#include "commons/Persistence/Persistence.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/CoreGameplay/Systems/GameplayAreaSystem.h"
#include "game/CoreGameplay/Systems/LevelManagers/ICoreGameplayView.h"
#include "game/CoreGameplay/Systems/LevelManagers/IExtraTimeOfferView.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelIndexProvider.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"

namespace korvel::Plovets::Level {

class StandaloneLevelFlow final : public engine::Component,
                                  public CoreGameplay::Systems::LevelManagers::ILevelIndexProvider,
                                  public CoreGameplay::Systems::LevelManagers::ICoreGameplayView,
                                  public CoreGameplay::Systems::LevelManagers::IExtraTimeOfferView {
public:
    // Seconds a result stays on screen before the next level is prepared.
    static constexpr float NextLevelPause = 1.0f;

    // The level catalogue folder; unset, the assets' Levels folder.
    std::filesystem::path levelsFolder;
    // The save store; unset, the process-wide one. Set before the first frame.
    Commons::Persistence* store = nullptr;

    CoreGameplay::Systems::LevelManagers::LevelManager& Manager() { return *levelManager; }
    // True once the first frame has set the level manager up.
    bool IsReady() const { return levelManager != nullptr; }

    int LevelIndex() const override;
    void RequestStandardLevelIndexIncrease() override;

    void OnGoingIntoLevel() override {}
    void OnExitedTheLevel() override {}
    void OnLevelCreating(const CoreGameplay::LevelParameters&) override {}
    void OnLevelCreated(const CoreGameplay::LevelParameters&) override {}
    void OnLevelStarted(const CoreGameplay::LevelParameters&) override {}
    void StageStarted(CoreGameplay::LevelType, int, int) override {}
    void StageCompleted(CoreGameplay::LevelType, int, int) override {}
    void OnLevelResulting(const CoreGameplay::LevelParameters&,
                          const CoreGameplay::LevelResultParameters&) override {}
    void OnLevelResulted(const CoreGameplay::LevelParameters&,
                         const CoreGameplay::LevelResultParameters&) override;
    void OnLevelDestroying(const CoreGameplay::LevelParameters&) override {}
    void OnLevelDestroyed(const CoreGameplay::LevelParameters&) override {}

    void SetTimeController(
        CoreGameplay::Systems::LevelManagers::ILevelTimeController& controller) override {
        timeController = &controller;
    }
    void TimeEnded() override;
    void RewardedVideoWatched(bool) override {}

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    Commons::Persistence& Store() const;

    CoreGameplay::Systems::GameplayAreaSystem gameplayArea;
    std::unique_ptr<CoreGameplay::Systems::LevelManagers::LevelManager> levelManager;
    CoreGameplay::Systems::LevelManagers::ILevelTimeController* timeController = nullptr;
    engine::Tween nextLevel;
};

}  // namespace korvel::Plovets::Level
