// One judged run of letters on a grid: where it lies, which way it reads, what it spells.
#pragma once

#include <string>

#include "game/Data/GridIndex.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation {

enum class RunDirection {
    Horizontal,  // reads left to right
    Vertical,    // reads top to bottom
};

struct WordRun {
    RunDirection direction = RunDirection::Horizontal;
    // The first letter in reading order: the leftmost cell of a horizontal run, the
    // topmost (highest y) cell of a vertical one.
    Data::GridIndex start;
    std::string text;

    int Length() const { return static_cast<int>(text.size()); }

    // The cell of the k-th letter in reading order.
    Data::GridIndex CellAt(int k) const {
        return direction == RunDirection::Horizontal ? Data::GridIndex{start.x + k, start.y}
                                                     : Data::GridIndex{start.x, start.y - k};
    }

    friend bool operator==(const WordRun&, const WordRun&) = default;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation
