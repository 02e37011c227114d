// How the staging area below the grid is cut into pages, rows and cells.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serialization/Fields.h"
#include "game/Data/AreaOffsetHolder.h"

namespace korvel::Plovets::Data {

// Holds the layout values of the staging area as a plain value record, with a field list that
// names each member for the JSON reader and writer. The enumerations choose the tile type and the
// sort order, and the tables at the end give their names in level files. A phase marks its record
// as omitted when default, so the member defaults here are part of the file format.
enum class StagingTileType : std::int32_t {
    Square = 0,
    ElasticWidth = 1,
    ConstantWidth = 2,
};

// Files may hold these numbers instead of the names, so a value in use must keep its number:
// renumbering AreaDescending would change what a stored 4 means.
enum class SortType : std::int32_t {
    None = 0,
    AreaAscending = 1,
    RowsAscending = 2,
    ColumnsAscending = 3,
    AreaDescending = 4,
    RowsDescending = 5,
    ColumnsDescending = 6,
    AreaAscendingFavorWidth = 7,
    AreaAscendingFavorHeight = 8,
    AreaDescendingFavorWidth = 9,
    AreaDescendingFavorHeight = 10,
};

// Per-row adjustments of the packing layouts; the values are fractions.
struct RowSizeOverride {
    float leftPercent = 1.0f;
    float rightPercent = 1.0f;
    float heightPercent = 0.5f;

    template <class V>
    void Fields(V& v) {
        // None of the three is marked required, so an entry may leave some of them out without
        // being refused.
        v("leftPercent", leftPercent);
        v("rightPercent", rightPercent);
        v("heightPercent", heightPercent);
    }

    friend bool operator==(const RowSizeOverride&, const RowSizeOverride&) = default;
};

// The record does not say whether it applies; the phase that holds it has a separate
// usesCustomSpawnAreaSettings flag for that.
struct PlovetSpawnAreaSettings {
    AreaOffsetHolder areaOffsets;
    StagingTileType stagingTileType = StagingTileType::Square;
    SortType sortType = SortType::None;
    int rowCount = 0;
    int columnCount = 0;
    float rowSpacing = 0.0f;
    float columnSpacing = 0.0f;
    float stagingBlockSizeRatioToMaxGridSize = 0.0f;
    bool willUseElasticHorizontalSpacing = false;
    float maxColumnSpacingByGridCellWidth = 0.0f;
    float blockCellToGridCellSizeModifier = 0.0f;
    // Its length is not tied to rowCount: a record with rowCount 3 may hold no entry, so check the
    // size before indexing by row.
    std::vector<RowSizeOverride> rowSizeOverride;

    const AreaOffsetHolder& AreaOffsets() const { return areaOffsets; }
    int RowCount() const { return rowCount; }
    int ColumnCount() const { return columnCount; }
    float RowSpacing() const { return rowSpacing; }
    float ColumnSpacing() const { return columnSpacing; }
    float StagingBlockSizeRatioToMaxGridSize() const { return stagingBlockSizeRatioToMaxGridSize; }
    StagingTileType StagingTileTYpe() const { return stagingTileType; }
    SortType BlockSortType() const { return sortType; }
    bool WillUseElasticHorizontalSpacing() const { return willUseElasticHorizontalSpacing; }
    float MaxColumnSpacingByGridCellWidth() const { return maxColumnSpacingByGridCellWidth; }
    const std::vector<RowSizeOverride>& RowSizeMargins() const { return rowSizeOverride; }
    float BlockCellToGridCellSizeModifier() const { return blockCellToGridCellSizeModifier; }

    template <class V>
    void Fields(V& v) {
        // These strings are the file format. Renaming one makes existing files fail, because
        // unknown fields are errors. A new member left out here would still count in the
        // comparison below but would not be read or written.
        v("areaOffsets", areaOffsets);
        v("stagingTileType", stagingTileType);
        v("sortType", sortType);
        v("rowCount", rowCount);
        v("columnCount", columnCount);
        v("rowSpacing", rowSpacing);
        v("columnSpacing", columnSpacing);
        v("stagingBlockSizeRatioToMaxGridSize", stagingBlockSizeRatioToMaxGridSize);
        v("willUseElasticHorizontalSpacing", willUseElasticHorizontalSpacing);
        v("maxColumnSpacingByGridCellWidth", maxColumnSpacingByGridCellWidth);
        v("blockCellToGridCellSizeModifier", blockCellToGridCellSizeModifier);
        v("rowSizeOverride", rowSizeOverride);
    }

    // Replaces the whole list and does not merge row by row: three entries here and one in other
    // leave one. The remaining settings stay as they are.
    void ImportRowMarginsFrom(const PlovetSpawnAreaSettings& other) {
        rowSizeOverride = other.rowSizeOverride;
    }

    friend bool operator==(const PlovetSpawnAreaSettings&,
                           const PlovetSpawnAreaSettings&) = default;
};

}  // namespace korvel::Plovets::Data

// Stands at global scope because a template can be specialised only from a namespace that encloses
// its own.
template <>
struct engine::EnumNames<korvel::Plovets::Data::StagingTileType> {
    using E = korvel::Plovets::Data::StagingTileType;
    static constexpr std::array<std::pair<E, std::string_view>, 3> values{
        {{E::Square, "Square"},
         {E::ElasticWidth, "ElasticWidth"},
         {E::ConstantWidth, "ConstantWidth"}}};
};

template <>
struct engine::EnumNames<korvel::Plovets::Data::SortType> {
    using E = korvel::Plovets::Data::SortType;
    // A new SortType needs a pair here and a larger array length. Too many pairs fail to compile,
    // but too few compile and leave trailing entries of value 0 with an empty name.
    static constexpr std::array<std::pair<E, std::string_view>, 11> values{
        {{E::None, "None"},
         {E::AreaAscending, "AreaAscending"},
         {E::RowsAscending, "RowsAscending"},
         {E::ColumnsAscending, "ColumnsAscending"},
         {E::AreaDescending, "AreaDescending"},
         {E::RowsDescending, "RowsDescending"},
         {E::ColumnsDescending, "ColumnsDescending"},
         {E::AreaAscendingFavorWidth, "AreaAscendingFavorWidth"},
         {E::AreaAscendingFavorHeight, "AreaAscendingFavorHeight"},
         {E::AreaDescendingFavorWidth, "AreaDescendingFavorWidth"},
         {E::AreaDescendingFavorHeight, "AreaDescendingFavorHeight"}}};
};
