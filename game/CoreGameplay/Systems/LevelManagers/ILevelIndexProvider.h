// Who keeps the player's standard level index: the level manager reads it
// and asks for it to grow when a level is won.
#pragma once

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

class ILevelIndexProvider {
public:
    virtual ~ILevelIndexProvider() = default;
    // The zero-based standard level index.
    virtual int LevelIndex() const = 0;
    virtual void RequestStandardLevelIndexIncrease() = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
