// The packing staging layout: pieces (sorted by the settings' sort type) are packed greedily
// into rows by their widths once scaled to the row height, rows into pages of rowCount rows;
// each row is then centred with its spacing.
#pragma once

#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/CoreGameplay/AreaBorders.h"
#include "game/CoreGameplay/LevelSystems/Staging/StagingPlan.h"
#include "game/Data/PlovetSpawnAreaSettings.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging {

class AdaptiveWidthStagingConstructor {
public:
    struct Row {
        float xSize = 0.0f;
        float maxYSize = 0.0f;
        // (scaled width, slot height) and the piece's index in the phase list.
        std::vector<std::pair<engine::Vector2, int>> blocks;
    };
    struct Page {
        std::vector<Row> rows;
    };

    // The inputs of a packing after any narrowing of the band.
    struct Band {
        float width = 0.0f;
        float height = 0.0f;
        float topY = 0.0f;
        float horizontalSpacing = 0.0f;
        float cellLimit = 0.0f;
    };

    // Pages of the most recent packing layout (either kind).
    inline static int PageCount = 0;

    // gridCellSizeLimits is (minimum, maximum) grid cell length. Throws
    // ArgumentOutOfRangeException naming rowCount when it is not positive, or naming
    // "sortType" for an unknown sort.
    static StagingPlan Plan(const std::vector<PieceSize>& pieces,
                            const Data::PlovetSpawnAreaSettings& settings,
                            const AreaBorders& borders, engine::Vector2 gridCellSizeLimits);

    // Greedy packing of the pieces (sorted copy) into pages of rows.
    static std::vector<Page> Pack(const std::vector<PieceSize>& pieces,
                                  const Data::PlovetSpawnAreaSettings& settings, const Band& band);
    // Places packed pages in the band and fills the plan.
    static StagingPlan Place(const std::vector<Page>& pages,
                             const Data::PlovetSpawnAreaSettings& settings,
                             const AreaBorders& borders, const Band& band);

    // The width, height and middle of row `index` of a page given a base value, after the
    // settings' row overrides.
    static float RowWidth(const Data::PlovetSpawnAreaSettings& settings, float value, int index);
    static float RowHeight(const Data::PlovetSpawnAreaSettings& settings, float value, int index);
    static float RowMiddle(const Data::PlovetSpawnAreaSettings& settings, int index, float value,
                           float middleX);

protected:
    static Band AdaptiveBand(const Data::PlovetSpawnAreaSettings& settings,
                             const AreaBorders& borders, engine::Vector2 gridCellSizeLimits);
    static void RequireRows(const Data::PlovetSpawnAreaSettings& settings);
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging
