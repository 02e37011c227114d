// The packing staging layout inside a band of constant logical width: on a staging area
// narrower than the standard width everything horizontal, the band's height and the cell
// limit shrink in proportion, and the band is centred vertically.
#pragma once

#include "game/CoreGameplay/LevelSystems/Staging/AdaptiveWidthStagingConstructor.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging {

class ConstantWidthStagingConstructor : public AdaptiveWidthStagingConstructor {
public:
    static constexpr float STANDARD_STAGING_AREA_WIDTH = 6.65f;

    static StagingPlan Plan(const std::vector<PieceSize>& pieces,
                            const Data::PlovetSpawnAreaSettings& settings,
                            const AreaBorders& borders, engine::Vector2 gridCellSizeLimits);
    static Band ConstantBand(const Data::PlovetSpawnAreaSettings& settings,
                             const AreaBorders& borders, engine::Vector2 gridCellSizeLimits);
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging
