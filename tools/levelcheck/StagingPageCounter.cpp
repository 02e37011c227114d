// Counts the staging pages a phase's pieces need, by the game's own layout rules.
#include "tools/levelcheck/StagingPageCounter.h"

#include <algorithm>

namespace plovets::tools {

namespace {

using korvel::Plovets::Data::BlockData;
using korvel::Plovets::Data::PlovetSpawnAreaSettings;
using korvel::Plovets::Data::SortType;
using korvel::Plovets::Data::StagingTileType;

// A piece's width is its widest row, its height its row count.
int WidthOf(const BlockData& block) {
    int width = 0;
    for (const auto& row : block.rowDataArray) {
        width = std::max(width, static_cast<int>(row.rowGridElements.size()));
    }
    return width;
}

void Sort(std::vector<const BlockData*>& pieces, SortType type) {
    const auto area = [](const BlockData* b) { return WidthOf(*b) * b->Height(); };
    const auto width = [](const BlockData* b) { return WidthOf(*b); };
    const auto height = [](const BlockData* b) { return b->Height(); };
    const auto by = [&](auto key, bool ascending) {
        std::stable_sort(pieces.begin(), pieces.end(), [&](const BlockData* a, const BlockData* b) {
            return ascending ? key(a) < key(b) : key(a) > key(b);
        });
    };
    switch (type) {
        case SortType::None:
            break;
        case SortType::AreaAscending:
            by(area, true);
            break;
        case SortType::RowsAscending:
            by(height, true);
            break;
        case SortType::ColumnsAscending:
            by(width, true);
            break;
        case SortType::AreaDescending:
            by(area, false);
            break;
        case SortType::RowsDescending:
            by(height, false);
            break;
        case SortType::ColumnsDescending:
            by(width, false);
            break;
        case SortType::AreaAscendingFavorWidth:
            by(area, true);
            by(width, true);
            break;
        case SortType::AreaAscendingFavorHeight:
            by(area, true);
            by(height, true);
            break;
        case SortType::AreaDescendingFavorWidth:
            by(area, false);
            by(width, false);
            break;
        case SortType::AreaDescendingFavorHeight:
            by(area, false);
            by(height, false);
            break;
    }
}

}  // namespace

PlovetSpawnAreaSettings StagingPageCounter::ShippedSettings() {
    PlovetSpawnAreaSettings settings;
    settings.stagingTileType = StagingTileType::ConstantWidth;
    settings.sortType = SortType::AreaDescendingFavorHeight;
    settings.rowCount = 2;
    settings.columnCount = 4;
    settings.rowSpacing = 0.15f;
    settings.columnSpacing = 0.15f;
    settings.stagingBlockSizeRatioToMaxGridSize = 0.2f;
    settings.willUseElasticHorizontalSpacing = true;
    settings.maxColumnSpacingByGridCellWidth = 1.0f;
    settings.blockCellToGridCellSizeModifier = 0.85f;
    return settings;
}

int StagingPageCounter::CountPages(const std::vector<BlockData>& pieces,
                                   const PlovetSpawnAreaSettings& settings) {
    if (settings.stagingTileType == StagingTileType::Square) {
        const int perPage = std::max(1, settings.rowCount * settings.columnCount);
        return (static_cast<int>(pieces.size()) + perPage - 1) / perPage;
    }
    float width = kAreaWidth;
    float height = kAreaHeight;
    float spacing = settings.columnSpacing;
    float limit =
        kMinCellLength + (kMaxCellLength - kMinCellLength) *
                             std::clamp(settings.stagingBlockSizeRatioToMaxGridSize, 0.0f, 1.0f);
    if (settings.stagingTileType == StagingTileType::ConstantWidth &&
        width > kStandardStagingAreaWidth) {
        width = kStandardStagingAreaWidth;
    } else if (settings.stagingTileType == StagingTileType::ConstantWidth) {
        const float k = width / kStandardStagingAreaWidth;
        height *= k;
        spacing *= k;
        limit *= k;
    }
    const int rows = std::max(1, settings.rowCount);
    const float baseHeight =
        (height - settings.rowSpacing * static_cast<float>(rows - 1)) / static_cast<float>(rows);
    const auto& overrides = settings.rowSizeOverride;
    const auto count = static_cast<int>(overrides.size());
    const auto rowWidth = [&](float v, int i) {
        return count > 0 && i < count ? v *
                                            (overrides[static_cast<std::size_t>(i)].leftPercent +
                                             overrides[static_cast<std::size_t>(i)].rightPercent) /
                                            2.0f
                                      : v;
    };
    const auto rowHeight = [&](float v, int i) {
        return count > 0 && i < count ? v * overrides[static_cast<std::size_t>(i)].heightPercent *
                                            static_cast<float>(count)
                                      : v;
    };

    std::vector<const BlockData*> order;
    for (const auto& piece : pieces) {
        order.push_back(&piece);
    }
    Sort(order, settings.sortType);

    int pages = 1;
    int row = 0;
    float remaining = rowWidth(width, 0);
    float current = rowHeight(baseHeight, 0);
    for (const auto* piece : order) {
        const float cell = std::min(current / static_cast<float>(piece->Height()), limit);
        const float scaledWidth = cell * static_cast<float>(WidthOf(*piece));
        const float slotHeight = std::max(current, cell * static_cast<float>(piece->Height()));
        if (remaining - scaledWidth < 0.0f) {
            ++row;
            remaining = rowWidth(width, row);
            current = rowHeight(slotHeight, row);
            if (row == rows) {
                ++pages;
                row = 0;
            }
        }
        remaining -= scaledWidth + spacing;
    }
    return pages;
}

}  // namespace plovets::tools
