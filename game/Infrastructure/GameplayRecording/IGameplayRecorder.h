// The per-stage action recorder as the core game reports to it.
#pragma once

#include "game/CoreGameplay/Systems/Boosters/BoosterType.h"
#include "game/CoreGameplay/Systems/LevelManagers/XYHolder.h"

namespace korvel::Plovets::Infrastructure::GameplayRecording {

class IGameplayRecorder {
public:
    virtual ~IGameplayRecorder() = default;
    virtual void BoosterUsed(CoreGameplay::Systems::Boosters::BoosterType type) = 0;
    // The letter indicator revealed the cell.
    virtual void GridCellHighlighted(
        const CoreGameplay::Systems::LevelManagers::XYHolder& cell) = 0;
};

}  // namespace korvel::Plovets::Infrastructure::GameplayRecording
