// One row of a phase's lock grid: the lock colour of each cell from left to right.
#pragma once

#include <vector>

#include "engine/serialization/Fields.h"
#include "game/Data/LockType.h"

namespace korvel::Plovets::Data {

struct LockRowData {
    std::vector<LockType> lockArray;

    template <class V>
    void Fields(V& v) {
        v("lockArray", lockArray);
    }

    friend bool operator==(const LockRowData&, const LockRowData&) = default;
};

}  // namespace korvel::Plovets::Data
