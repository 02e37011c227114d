// A width x height array of grid elements indexed [x, y], x from the left, y from the bottom.
#include "game/CoreGameplay/LevelSystems/Validation/ElementGrid.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation {

// Stores the grid as one flat array, row after row, and fills it from level data through FromRows.
// A negative size counts as 0, and the clamped members size the array, so they must stay declared
// before cells_.
ElementGrid::ElementGrid(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
             Data::GridElement::Blank) {}

// Both loops stop at the shorter of grid and data, so Set never leaves the grid and cells without
// data keep the constructor's Blank.
ElementGrid ElementGrid::FromRows(const std::vector<Data::RowData>& rows, int width, int height) {
    ElementGrid grid(width, height);
    for (int y = 0; y < grid.Height() && y < static_cast<int>(rows.size()); ++y) {
        const auto& row = rows[static_cast<std::size_t>(y)].rowGridElements;
        for (int x = 0; x < grid.Width() && x < static_cast<int>(row.size()); ++x) {
            grid.Set(x, y, row[static_cast<std::size_t>(x)]);
        }
    }
    return grid;
}

ElementGrid ElementGrid::FromLevelGridData(const Data::LevelGridData& data) {
    return FromRows(data.rowDataArray, data.Width(), data.Height());
}

ElementGrid ElementGrid::FromBlockData(const Data::BlockData& data) {
    return FromRows(data.rowDataArray, data.Width(), data.Height());
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation
