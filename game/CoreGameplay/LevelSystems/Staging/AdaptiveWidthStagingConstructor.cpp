// Packing pieces into rows and pages by their scaled widths, and placing the rows.
#include "game/CoreGameplay/LevelSystems/Staging/AdaptiveWidthStagingConstructor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "commons/Exceptions/ArgumentException.h"
#include "game/CoreGameplay/LevelSystems/Staging/BlockComparator.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging {

namespace {

// Turns a list of piece sizes into staging cells in three steps: AdaptiveBand derives the usable
// area and the cell limit, Pack fills rows and pages greedily, and Place gives each packed piece
// its coordinates. Pack sorts a copy, so each entry carries its index in the caller's list through
// to StagingPlacement::pieceIndex. Row overrides enter through RowWidth, RowHeight and RowMiddle,
// which return the base value for a row without one. Place also writes the shared PageCount, so it
// reflects the latest call.
struct Indexed {
    PieceSize size;
    int index = 0;
    int Width() const { return size.width; }
    int Height() const { return size.height; }
};

}  // namespace

// Packing and placing both divide by rowCount, so zero must be stopped before either; Plan checks
// first, and Pack checks again because it can be called on its own.
void AdaptiveWidthStagingConstructor::RequireRows(const Data::PlovetSpawnAreaSettings& settings) {
    if (settings.rowCount <= 0) {
        throw Commons::ArgumentOutOfRangeException(
            "[AdaptiveWidthStagingConstructor] a page needs at least one row, got " +
                std::to_string(settings.rowCount),
            "rowCount");
    }
}

// Each percent scales its own half of the band, hence the division by two: leftPercent 0.8 and
// rightPercent 1.0 turn a width of 10 into 9.
float AdaptiveWidthStagingConstructor::RowWidth(const Data::PlovetSpawnAreaSettings& settings,
                                                float value, int index) {
    const auto& overrides = settings.rowSizeOverride;
    if (index >= 0 && index < static_cast<int>(overrides.size())) {
        const auto& o = overrides[static_cast<std::size_t>(index)];
        return value * (o.leftPercent + o.rightPercent) / 2.0f;
    }
    return value;
}

// The factor overrides.size() makes an equal share neutral: with two overrides, 0.5 leaves the
// height as it is, while 0.6 and 0.4 turn 3 into 3.6 and 2.4, still 6 together.
float AdaptiveWidthStagingConstructor::RowHeight(const Data::PlovetSpawnAreaSettings& settings,
                                                 float value, int index) {
    const auto& overrides = settings.rowSizeOverride;
    if (index >= 0 && index < static_cast<int>(overrides.size())) {
        return value * overrides[static_cast<std::size_t>(index)].heightPercent *
               static_cast<float>(overrides.size());
    }
    return value;
}

// Finds the centre between the row's two unequal halves. With width 10, leftPercent 0.8 and
// rightPercent 1.0 the row reaches 4 to the left and 5 to the right, so its middle moves by 0.2 *
// 10 / 4 = 0.5.
float AdaptiveWidthStagingConstructor::RowMiddle(const Data::PlovetSpawnAreaSettings& settings,
                                                 int index, float value, float middleX) {
    const auto& overrides = settings.rowSizeOverride;
    if (index >= 0 && index < static_cast<int>(overrides.size())) {
        const auto& o = overrides[static_cast<std::size_t>(index)];
        return middleX + (o.rightPercent - o.leftPercent) * value / 4.0f;
    }
    return middleX;
}

AdaptiveWidthStagingConstructor::Band AdaptiveWidthStagingConstructor::AdaptiveBand(
    const Data::PlovetSpawnAreaSettings& settings, const AreaBorders& borders,
    engine::Vector2 limits) {
    Band band;
    band.width = std::abs(borders.rightPos - borders.leftPos);
    band.height = std::abs(borders.topPos - borders.bottomPos);
    band.topY = borders.topPos;
    band.horizontalSpacing = settings.columnSpacing;
    // Interpolates between the minimum and maximum grid cell length; the clamp keeps the result
    // between the two. Limits 0.5 and 1.0 with a ratio of 0.5 give 0.75.
    band.cellLimit =
        limits.x +
        (limits.y - limits.x) * std::clamp(settings.stagingBlockSizeRatioToMaxGridSize, 0.0f, 1.0f);
    return band;
}

StagingPlan AdaptiveWidthStagingConstructor::Plan(const std::vector<PieceSize>& pieces,
                                                  const Data::PlovetSpawnAreaSettings& settings,
                                                  const AreaBorders& borders,
                                                  engine::Vector2 gridCellSizeLimits) {
    RequireRows(settings);
    const Band band = AdaptiveBand(settings, borders, gridCellSizeLimits);
    return Place(Pack(pieces, settings, band), settings, borders, band);
}

std::vector<AdaptiveWidthStagingConstructor::Page> AdaptiveWidthStagingConstructor::Pack(
    const std::vector<PieceSize>& pieces, const Data::PlovetSpawnAreaSettings& settings,
    const Band& band) {
    RequireRows(settings);
    std::vector<Indexed> order;
    order.reserve(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        order.push_back({pieces[i], static_cast<int>(i)});
    }
    BlockComparator::HandleSort(order, settings.sortType);

    const float h0 =
        (band.height - settings.rowSpacing * static_cast<float>(settings.rowCount - 1)) /
        static_cast<float>(settings.rowCount);
    std::vector<Page> pages;
    Page page;
    Row row;
    int index = 0;
    float remaining = RowWidth(settings, band.width, 0);
    float currentHeight = RowHeight(settings, h0, 0);
    for (const Indexed& piece : order) {
        // The piece is scaled to fill the row's height unless that makes its squares longer than
        // the cell limit. In a row 2 high with a limit of 0.8, a piece 2 squares high gets 0.8
        // instead of 1.
        const float cellLength =
            std::min(currentHeight / static_cast<float>(piece.Height()), band.cellLimit);
        const float scaledWidth = cellLength * static_cast<float>(piece.Width());
        const float slotHeight =
            std::max(currentHeight, cellLength * static_cast<float>(piece.Height()));
        if (remaining - scaledWidth < 0.0f) {
            // A piece wider than what is left starts the next row, even when this one is
            // still empty; it never moves back.
            page.rows.push_back(std::move(row));
            row = Row{};
            ++index;
            remaining = RowWidth(settings, band.width, index);
            currentHeight = RowHeight(settings, slotHeight, index);
            if (index == settings.rowCount) {
                pages.push_back(std::move(page));
                page = Page{};
                index = 0;
            }
        }
        row.blocks.push_back({{scaledWidth, slotHeight}, piece.index});
        row.xSize += scaledWidth;
        row.maxYSize = std::max(row.maxYSize, currentHeight);
        // The gap after a piece is paid in advance, so the fit test above needs only the next
        // piece's width. From 5, with spacing 0.5, two pieces 2 wide leave 2.5 and then 0, and a
        // third starts a new row.
        remaining -= scaledWidth + band.horizontalSpacing;
    }
    // The loop stores a row only when a piece overflows it, so the open row and page are added
    // here. Without pieces the result is one page with one empty row.
    page.rows.push_back(std::move(row));
    pages.push_back(std::move(page));
    return pages;
}

StagingPlan AdaptiveWidthStagingConstructor::Place(const std::vector<Page>& pages,
                                                   const Data::PlovetSpawnAreaSettings& settings,
                                                   const AreaBorders& borders, const Band& band) {
    StagingPlan plan;
    plan.stagingSize = band.cellLimit;
    const float h0 =
        (band.height - settings.rowSpacing * static_cast<float>(settings.rowCount - 1)) /
        static_cast<float>(settings.rowCount);
    const float stride = band.width * 100.0f / (100.0f - 4.0f * settings.areaOffsets.rightOffset);
    const engine::Vector3 middle{(borders.leftPos + borders.rightPos) / 2.0f,
                                 (borders.topPos + borders.bottomPos) / 2.0f, 0.0f};
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const engine::Vector3 offset{stride * static_cast<float>(p), 0.0f, 0.0f};
        plan.pagePositions.push_back(offset * -1.0f);
        plan.pageCenters.push_back(middle + offset);
        float y = band.topY;
        const std::vector<Row>& rows = pages[p].rows;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Row& row = rows[r];
            const int i = static_cast<int>(r);
            const float rowHeight = std::min(row.maxYSize, RowHeight(settings, h0, i));
            const int n = static_cast<int>(row.blocks.size());
            // A row of zero or one piece counts as having one gap, so the elastic division below
            // has no zero divisor.
            const float gaps = n <= 1 ? 1.0f : static_cast<float>(n - 1);
            float candidate = band.horizontalSpacing;
            if (settings.willUseElasticHorizontalSpacing) {
                // Elastic spacing shares the row's unused width between its gaps and can only
                // widen the configured spacing: a row 6 wide with three pieces totalling 4 gives 2
                // / 2 = 1. The caps below still apply afterwards.
                const float elastic = (RowWidth(settings, band.width, i) - row.xSize) / gaps;
                if (elastic >= candidate)
                    candidate = elastic;
            }
            const float spacing =
                std::min({settings.maxColumnSpacingByGridCellWidth * band.cellLimit,
                          settings.maxColumnSpacingByGridCellWidth, candidate});
            float leftEdge =
                RowMiddle(settings, i, band.width, middle.x) - (gaps * spacing + row.xSize) / 2.0f;
            const float rowCenterY = y - rowHeight / 2.0f;
            for (std::size_t j = 0; j < row.blocks.size(); ++j) {
                const auto& [size, pieceIndex] = row.blocks[j];
                // leftEdge moves in two halves because a placement stores its centre: from -2, a
                // piece 1 wide is centred at -1.5 and ends at -1, where the spacing is added.
                leftEdge += size.x / 2.0f;
                StagingPlacement placement;
                placement.pieceIndex = pieceIndex;
                placement.page = static_cast<int>(p);
                placement.cellName = fmt::format("({},{})", j, i);
                placement.center = offset + engine::Vector3{leftEdge, rowCenterY, 0.0f};
                placement.cellWidth = size.x;
                placement.cellHeight = size.y;
                placement.spawnHeight = rowHeight;
                plan.placements.push_back(std::move(placement));
                leftEdge += size.x / 2.0f + spacing;
            }
            y -= rowHeight + settings.rowSpacing;
        }
    }
    PageCount = static_cast<int>(pages.size());
    return plan;
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging
