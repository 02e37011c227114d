// The locked cells of a phase, rows in the grid's orientation (row 0 at the bottom).
#pragma once

#include <vector>

#include "engine/serialization/Fields.h"
#include "game/Data/LockRowData.h"

namespace korvel::Plovets::Data {

struct LockGridData {
    std::vector<LockRowData> lockRowDataArray;

    // Missing rows and the missing end of a short row are unlocked.
    LockType At(int x, int y) const {
        if (y < 0 || static_cast<std::size_t>(y) >= lockRowDataArray.size() || x < 0) {
            return LockType::None;
        }
        const auto& row = lockRowDataArray[static_cast<std::size_t>(y)].lockArray;
        return static_cast<std::size_t>(x) < row.size() ? row[static_cast<std::size_t>(x)]
                                                        : LockType::None;
    }

    template <class V>
    void Fields(V& v) {
        v("lockRowDataArray", lockRowDataArray);
    }

    friend bool operator==(const LockGridData&, const LockGridData&) = default;
};

}  // namespace korvel::Plovets::Data
