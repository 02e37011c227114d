// An integer grid index: x the column from the left, y the row from the bottom.
#pragma once

namespace korvel::Plovets::Data {

struct GridIndex {
    int x = 0;
    int y = 0;

    friend bool operator==(const GridIndex&, const GridIndex&) = default;
};

}  // namespace korvel::Plovets::Data
