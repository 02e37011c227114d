// The level screen as the game flow and the level flow see it; the UI root implements it and
// installs itself while it initialises. The level calls come in fixed orders from the level
// manager and the stage controller; a view that does not show a moment leaves it empty.
#pragma once

#include "game/CoreGameplay/LevelParameters.h"
#include "game/CoreGameplay/LevelResultParameters.h"
#include "game/CoreGameplay/LevelType.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

class ICoreGameplayView {
public:
    virtual ~ICoreGameplayView() = default;
    // The player is on the way into a level.
    virtual void OnGoingIntoLevel() = 0;
    // The player is back in the bookstore; the UI returns to the main menu.
    virtual void OnExitedTheLevel() = 0;
    virtual void OnLevelCreating(const LevelParameters&) {}
    virtual void OnLevelCreated(const LevelParameters&) {}
    virtual void OnLevelStarted(const LevelParameters&) {}
    virtual void StageStarted(LevelType, int currentStage, int totalStage) {
        (void)currentStage;
        (void)totalStage;
    }
    virtual void StageCompleted(LevelType, int currentStage, int totalStage) {
        (void)currentStage;
        (void)totalStage;
    }
    virtual void OnLevelResulting(const LevelParameters&, const LevelResultParameters&) {}
    virtual void OnLevelResulted(const LevelParameters&, const LevelResultParameters&) {}
    virtual void OnLevelDestroying(const LevelParameters&) {}
    virtual void OnLevelDestroyed(const LevelParameters&) {}
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
