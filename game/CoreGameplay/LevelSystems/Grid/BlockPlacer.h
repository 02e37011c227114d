// Puts pieces on the grid and takes them off, and tells everyone who must know: the board,
// the saved record, the boosters and the validator, which judges the board after each change.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/CoreGameplay/LevelSystems/Grid/BlockRemoveType.h"
#include "game/CoreGameplay/LevelSystems/ICoreEffects.h"
#include "game/Data/GridIndex.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {
class Plovet;
}
namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation {
class Validator;
}
namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters {
class GridBoosterController;
}
namespace korvel::Plovets::Infrastructure::GameplayRecording {
class IGameplayRecorder;
}
namespace korvel::Plovets::Monetization {
class IForcedAdController;
}

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

class CurrentGridState;
class GridAnalytics;
class GridParameters;
class PersistingData;
struct GridSettings;

class BlockPlacer {
public:
    // Snap sample counts per grid index, in order of first appearance.
    using SnapCounts = std::vector<std::pair<Data::GridIndex, int>>;

    // The analytics, recorder and forced ads may be absent; then they are not told.
    BlockPlacer(CurrentGridState& state, const GridSettings& settings, GridParameters& parameters,
                Validation::Validator& validator, GridAnalytics* analytics,
                Boosters::GridBoosterController& boosters,
                std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> recorder,
                std::shared_ptr<Monetization::IForcedAdController> forcedAdController,
                ICoreEffects& effects);
    BlockPlacer(const BlockPlacer&) = delete;
    BlockPlacer& operator=(const BlockPlacer&) = delete;

    // Places the piece at the index under worldPosition when it may go there.
    [[nodiscard]] bool TryPlacePlovetOnGrid(Blocks::Plovet* plovet, engine::Vector3 worldPosition);
    // Throws std::logic_error when the piece is already on the grid. The caller has checked
    // that the index is valid.
    void PlacePlovetOnGrid(Blocks::Plovet& plovet, int x, int y, bool isBooster,
                           bool isPersistence);
    // Nothing for a booster placement or a piece not on the grid.
    void RemovePlovetFromGrid(Blocks::Plovet& plovet, BlockRemoveType type, bool returnToSpawnPos);
    void TryToSnapPlovetOnGrid(Blocks::Plovet& plovet, int requiredSnapPoints,
                               SnapCounts& counts) const;
    static std::vector<engine::Vector3> GetPointsOnCircleFromWorldPos(engine::Vector3 centre,
                                                                      int count, float radius);
    engine::Vector3 GetWorldPositionByGridIndices(int x, int y) const;

    void SetPersistence(PersistingData* persistence) { persistence_ = persistence; }
    void Release() { persistence_ = nullptr; }

private:
    CurrentGridState* state_;
    const GridSettings* settings_;
    GridParameters* parameters_;
    Validation::Validator* validator_;
    GridAnalytics* analytics_;
    Boosters::GridBoosterController* boosters_;
    std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> recorder_;
    std::shared_ptr<Monetization::IForcedAdController> forcedAdController_;
    ICoreEffects* effects_;
    PersistingData* persistence_ = nullptr;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
