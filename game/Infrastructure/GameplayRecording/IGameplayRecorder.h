// The per-stage action recorder as the core game reports to it.
#pragma once

#include "game/CoreGameplay/Systems/Boosters/BoosterType.h"
#include "game/CoreGameplay/Systems/LevelManagers/XYHolder.h"
#include "game/Infrastructure/GameplayRecording/GameplayActionRecord.h"

#include <string>
#include <vector>
namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {
class TetrominoBlock;
class Plovet;
}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {
class GridParameters;
}

namespace korvel::Plovets::Infrastructure::GameplayRecording {

class IGameplayRecorder {
public:
    virtual ~IGameplayRecorder() = default;
    // The 1-based number of the stage that starts.
    virtual void StageStarted(int stageIndex) = 0;
    // The stage was won.
    virtual void StageCompleted() = 0;
    virtual void BoosterUsed(CoreGameplay::Systems::Boosters::BoosterType type) = 0;
    // The letter indicator revealed the cell.
    virtual void GridCellHighlighted(
        const CoreGameplay::Systems::LevelManagers::XYHolder& cell) = 0;
    // isSucess is false when the player touched a piece that cannot move.
    virtual void BlockPickedUp(const CoreGameplay::LevelSystems::Blocks::TetrominoBlock& block,
                               bool isSucess) = 0;
    virtual void BlockPlacedIntoGrid(const CoreGameplay::LevelSystems::Blocks::Plovet& plovet,
                                     int x, int y, bool isPersistence) = 0;
    virtual void BlockReturnedToSpawnPos() = 0;
    virtual void ResetStageButtonPressed() = 0;
    // The grid of the phase about to start.
    virtual void SetupForPhase(
        const CoreGameplay::LevelSystems::Grid::GridParameters& parameters) = 0;
    // The level scene unloaded while a stage may still be in play.
    virtual void LevelQuit() = 0;
    // The packed recording so far, empty when nothing is recorded; with
    // clear the recording ends. A recorder that keeps nothing has none.
    virtual std::u16string GetRecordedDataSoFar(bool /*clear*/) { return {}; }
    // The recording's actions, or nothing when no recording runs.
    virtual const std::vector<GameplayActionRecord>* ActionRecords() const { return nullptr; }
};

}  // namespace korvel::Plovets::Infrastructure::GameplayRecording
