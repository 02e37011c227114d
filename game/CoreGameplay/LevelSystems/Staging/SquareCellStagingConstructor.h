// The staging layout of fixed square cells: pages of rowCount x columnCount equal cells,
// filled row by row with the pieces in their phase order.
#pragma once

#include <vector>

#include "game/CoreGameplay/AreaBorders.h"
#include "game/CoreGameplay/LevelSystems/Staging/StagingPlan.h"
#include "game/Data/PlovetSpawnAreaSettings.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging {

class SquareCellStagingConstructor {
public:
    // Pages of the most recent layout.
    inline static int PageCount = 0;

    // No pieces: no pages. Throws ArgumentOutOfRangeException naming rowCount or columnCount
    // when one is not positive.
    static StagingPlan Plan(const std::vector<PieceSize>& pieces,
                            const Data::PlovetSpawnAreaSettings& settings,
                            const AreaBorders& borders);
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging
