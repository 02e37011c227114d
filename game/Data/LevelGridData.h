// The cells of a phase grid, row 0 at the bottom.
#pragma once

#include <vector>

#include "engine/serialization/Fields.h"
#include "game/Data/RowData.h"

namespace korvel::Plovets::Data {

struct LevelGridData {
    std::vector<RowData> rowDataArray;

    // The grid is as wide as its bottom row and as high as its row count.
    int Width() const {
        return rowDataArray.empty() ? 0 : static_cast<int>(rowDataArray[0].rowGridElements.size());
    }
    int Height() const { return static_cast<int>(rowDataArray.size()); }

    // A row shorter than the bottom row leaves its missing cells Blank.
    GridElement At(int x, int y) const {
        const auto& row = rowDataArray.at(static_cast<std::size_t>(y)).rowGridElements;
        return static_cast<std::size_t>(x) < row.size() ? row[static_cast<std::size_t>(x)]
                                                        : GridElement::Blank;
    }

    template <class V>
    void Fields(V& v) {
        v(engine::Required("rowDataArray"), rowDataArray);
    }

    friend bool operator==(const LevelGridData&, const LevelGridData&) = default;
};

}  // namespace korvel::Plovets::Data
