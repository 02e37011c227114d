// The level screen as the game flow and the level flow see it; the UI root
// implements it and installs itself while it initialises.
#pragma once

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

class ICoreGameplayView {
public:
    virtual ~ICoreGameplayView() = default;
    // The player is on the way into a level.
    virtual void OnGoingIntoLevel() = 0;
    // The player is back in the bookstore; the UI returns to the main menu.
    virtual void OnExitedTheLevel() = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
