// A width x height array of grid elements indexed [x, y], x from the left, y from the bottom.
#pragma once

#include <vector>

#include "game/Data/BlockData.h"
#include "game/Data/GridElement.h"
#include "game/Data/LevelGridData.h"
#include "game/Data/RowData.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation {

class ElementGrid {
public:
    ElementGrid() = default;
    // Every cell Blank.
    ElementGrid(int width, int height);

    // The one conversion of level-data rows (bottom row first) into a grid: width x height
    // cells, those missing from a short row Blank, those past the width dropped.
    static ElementGrid FromRows(const std::vector<Data::RowData>& rows, int width, int height);
    // The phase grid of the level data.
    static ElementGrid FromLevelGridData(const Data::LevelGridData& data);
    // A piece's box.
    static ElementGrid FromBlockData(const Data::BlockData& data);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsInside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // The caller keeps (x, y) inside the grid.
    Data::GridElement At(int x, int y) const { return cells_[Index(x, y)]; }
    void Set(int x, int y, Data::GridElement element) { cells_[Index(x, y)] = element; }

    friend bool operator==(const ElementGrid&, const ElementGrid&) = default;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Data::GridElement> cells_;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation
