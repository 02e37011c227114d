// Cutting the staging area into equal cells, page after page.
#include "game/CoreGameplay/LevelSystems/Staging/SquareCellStagingConstructor.h"

#include <fmt/format.h>

#include <string>

#include "commons/Exceptions/ArgumentException.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging {

// Spreads pieces over pages of equal cells, using only how many pieces there are and never their
// sizes. Both counts are checked first because later steps divide by them. Page count, stride and
// cell size follow, then one running index hands out the pieces across rows and pages. No object
// is created here: the returned plan holds indices, centres and sizes for
// StagingAreaConstructorFactory::Apply to carry out. Each call that passes the check also
// overwrites the static PageCount.
StagingPlan SquareCellStagingConstructor::Plan(const std::vector<PieceSize>& pieces,
                                               const Data::PlovetSpawnAreaSettings& settings,
                                               const AreaBorders& borders) {
    for (auto [count, field] : {std::pair{settings.rowCount, "rowCount"},
                                std::pair{settings.columnCount, "columnCount"}}) {
        if (count <= 0) {
            throw Commons::ArgumentOutOfRangeException(
                "[SquareCellStagingConstructor] a page needs at least one row and one column, "
                "got " +
                    std::to_string(count),
                field);
        }
    }
    StagingPlan plan;
    plan.stagingSize = settings.stagingBlockSizeRatioToMaxGridSize;
    const int perPage = settings.rowCount * settings.columnCount;
    const int n = static_cast<int>(pieces.size());
    // Rounds up: 7 pieces on pages of 2 x 3 give (7 + 5) / 6 = 2, and no pieces give 5 / 6 = 0.
    const int pages = (n + perPage - 1) / perPage;
    PageCount = pages;
    if (pages == 0)
        return plan;

    const float left = borders.leftPos, right = borders.rightPos;
    const float top = borders.topPos, bottom = borders.bottomPos;
    // Widens the bordered width by rightOffset percent taken from both sides: a width of 9 with an
    // offset of 5 gives 900 / 90 = 10. The offset has to stay below 50.
    const float stride =
        (right - left) * 100.0f / (100.0f - 2.0f * settings.areaOffsets.rightOffset);
    // Spacing lies only between columns: a width of 9 with 3 columns and spacing 0.3 gives (9 -
    // 0.6) / 3 = 2.8, with centres 1.4, 4.5 and 7.6 from the left.
    const float w =
        ((right - left) - settings.columnSpacing * static_cast<float>(settings.columnCount - 1)) /
        static_cast<float>(settings.columnCount);
    const float h =
        ((top - bottom) - settings.rowSpacing * static_cast<float>(settings.rowCount - 1)) /
        static_cast<float>(settings.rowCount);
    const engine::Vector3 middle{(left + right) / 2.0f, (top + bottom) / 2.0f, 0.0f};

    int next = 0;
    for (int p = 0; p < pages; ++p) {
        const float offset = stride * static_cast<float>(p);
        // Opposite in sign to the page's centre offset, so the two add up to the middle of the
        // area.
        plan.pagePositions.push_back({-offset, 0.0f, 0.0f});
        plan.pageCenters.push_back(middle + engine::Vector3{offset, 0.0f, 0.0f});
        for (int r = 0; r < settings.rowCount; ++r) {
            for (int col = 0; col < settings.columnCount && next < n; ++col, ++next) {
                StagingPlacement placement;
                placement.pieceIndex = next;
                placement.page = p;
                // Numbered by column, so the name repeats in each row and on each page.
                placement.cellName = fmt::format("Cell {}", col);
                placement.center = {
                    offset + left + w / 2.0f +
                        (w + settings.columnSpacing) * static_cast<float>(col),
                    top - h / 2.0f - (h + settings.rowSpacing) * static_cast<float>(r) - 0.5f,
                    0.0f};
                placement.cellWidth = w;
                placement.cellHeight = h;
                placement.spawnHeight = h;
                plan.placements.push_back(std::move(placement));
            }
        }
    }
    return plan;
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging
