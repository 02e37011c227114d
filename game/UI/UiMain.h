// The game's UI root. While it initialises it installs itself in the game
// flow as the level screen; the level, menu and navigation views come with
// the UI framework.
#pragma once

#include <memory>

#include "game/CoreGameplay/Systems/LevelManagers/ICoreGameplayView.h"

namespace korvel::Plovets::UI {

class UiMain final : public CoreGameplay::Systems::LevelManagers::ICoreGameplayView,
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

private:
    bool inLevel_ = false;
};

}  // namespace korvel::Plovets::UI
