// An integer grid index: x the column from the left, y the row from the bottom.
#pragma once

#include "engine/serialization/Fields.h"

namespace korvel::Plovets::Data {

struct GridIndex {
    int x = 0;
    int y = 0;

    template <class V>
    void Fields(V& v) {
        v(engine::Required("x"), x);
        v(engine::Required("y"), y);
    }

    friend bool operator==(const GridIndex&, const GridIndex&) = default;
};

}  // namespace korvel::Plovets::Data
