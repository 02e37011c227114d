// The packing layout in a band of the standard width, shrunk in proportion on narrow areas.
#include "game/CoreGameplay/LevelSystems/Staging/ConstantWidthStagingConstructor.h"

#include <algorithm>
#include <cmath>

namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging {

// Runs the inherited packing and placing in a band at most STANDARD_STAGING_AREA_WIDTH wide.
// ConstantBand shrinks the adaptive band by one factor k on narrower areas, so an area 3.325 wide
// gives k = 0.5 and a height of 4 becomes 2. Plan then hands that band to Pack and Place.
AdaptiveWidthStagingConstructor::Band ConstantWidthStagingConstructor::ConstantBand(
    const Data::PlovetSpawnAreaSettings& settings, const AreaBorders& borders,
    engine::Vector2 gridCellSizeLimits) {
    Band band = AdaptiveBand(settings, borders, gridCellSizeLimits);
    const float areaWidth = band.width;
    band.width = std::min(areaWidth, STANDARD_STAGING_AREA_WIDTH);
    if (areaWidth < STANDARD_STAGING_AREA_WIDTH) {
        const float k = band.width / STANDARD_STAGING_AREA_WIDTH;
        band.height *= k;
        band.horizontalSpacing *= k;
        band.cellLimit *= k;
    }
    // The top is recomputed from the area's middle because a shrunk band no longer reaches the
    // border: between 2 and -2, a height of 2 starts at 1.
    band.topY = (borders.topPos + borders.bottomPos) / 2.0f + band.height / 2.0f;
    return band;
}

// This hides the static Plan of the base class, so the class named in the call decides which band
// is used.
StagingPlan ConstantWidthStagingConstructor::Plan(const std::vector<PieceSize>& pieces,
                                                  const Data::PlovetSpawnAreaSettings& settings,
                                                  const AreaBorders& borders,
                                                  engine::Vector2 gridCellSizeLimits) {
    RequireRows(settings);
    const Band band = ConstantBand(settings, borders, gridCellSizeLimits);
    return Place(Pack(pieces, settings, band), settings, borders, band);
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging
