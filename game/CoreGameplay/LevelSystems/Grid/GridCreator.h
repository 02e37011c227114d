// Builds a phase's drawn grid: sizes the cells to fit the play area, centres the grid in it,
// and spawns a cell for every cell that exists, with the fixed squares on top.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/CoreGameplay/AreaBorders.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridVisuals.h"
#include "game/CoreGameplay/LevelSystems/ICoreEffects.h"
#include "game/Data/GridElement.h"
#include "game/Data/LockType.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::KeysAndLocks {
class GridKeyAndLockController;
}

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

class CurrentGridState;
class GridParameters;
struct GridSettings;

class GridCreator {
public:
    GridCreator(CurrentGridState& state, GridParameters& parameters, const GridSettings& settings,
                const KeysAndLocks::GridKeyAndLockController& keys, const GridVisuals& visuals,
                engine::GameObject& phaseRoot, AreaBorders borders,
                std::shared_ptr<ICoreEffects> effects = nullptr);
    GridCreator(const GridCreator&) = delete;
    GridCreator& operator=(const GridCreator&) = delete;

    void PopulateGrid();
    // The cell length that fits the area (clamped to the settings' limits) and the root
    // offset that centres the grid.
    void CalculateGridPosition();
    void SpawnGridElement(int x, int y, Data::GridElement element, Data::LockType lockType);
    engine::GameObject* GridRoot() const { return gridRoot_.Get(); }
    void Release() { state_ = nullptr; }

private:
    std::shared_ptr<ICoreEffects> effects_;
    CurrentGridState* state_;
    GridParameters* parameters_;
    const GridSettings* settings_;
    const KeysAndLocks::GridKeyAndLockController* keys_;
    const GridVisuals* visuals_;
    engine::Handle<engine::GameObject> phaseRoot_;
    AreaBorders borders_;
    engine::Handle<engine::GameObject> gridRoot_;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
