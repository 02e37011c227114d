// The outcome of probing around a dragged piece: whether and where it can go.
#pragma once

#include "engine/math/Vector3.h"
#include "game/Data/GridIndex.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

struct BlockPlacementResultParameters {
    bool canPlace = false;
    // The world position of the chosen index (zero when none).
    engine::Vector3 position;
    // The chosen placement index; (-99, -99) when none.
    Data::GridIndex indices{-99, -99};
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
