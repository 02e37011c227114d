// One row of a grid or piece: its cells from left to right.
#pragma once

#include <vector>

#include "engine/serialization/Fields.h"
#include "game/Data/GridElement.h"

namespace korvel::Plovets::Data {

struct RowData {
    std::vector<GridElement> rowGridElements;

    template <class V>
    void Fields(V& v) {
        v(engine::Required("rowGridElements"), rowGridElements);
    }

    friend bool operator==(const RowData&, const RowData&) = default;
};

}  // namespace korvel::Plovets::Data
