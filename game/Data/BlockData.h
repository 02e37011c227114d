// One piece of a phase: its shape and the grid indices where its root counts as placed right.
#pragma once

#include <vector>

#include "engine/serialization/Fields.h"
#include "game/Data/GridIndex.h"
#include "game/Data/RowData.h"

namespace korvel::Plovets::Data {

// The shape uses the grid's orientation: row 0 is the bottom of the piece's box and
// cell (0, 0), the box's bottom-left corner, is the piece's root. The first correct
// position is the solution position.
struct BlockData {
    std::vector<RowData> rowDataArray;
    std::vector<GridIndex> correctPositions;

    // The box is as wide as its bottom row and as high as its row count.
    int Width() const {
        return rowDataArray.empty() ? 0 : static_cast<int>(rowDataArray[0].rowGridElements.size());
    }
    int Height() const { return static_cast<int>(rowDataArray.size()); }

    // Cells beyond a short row are gaps of the box.
    GridElement At(int x, int y) const {
        const auto& row = rowDataArray.at(static_cast<std::size_t>(y)).rowGridElements;
        return static_cast<std::size_t>(x) < row.size() ? row[static_cast<std::size_t>(x)]
                                                        : GridElement::Blank;
    }

    template <class V>
    void Fields(V& v) {
        v(engine::Required("rowDataArray"), rowDataArray);
        v(engine::Required("correctPositions"), correctPositions);
    }

    friend bool operator==(const BlockData&, const BlockData&) = default;
};

}  // namespace korvel::Plovets::Data
