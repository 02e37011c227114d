// Finds the runs of letters on a grid that are judged as words or non-words.
//
// A run is a maximal line of letters in a row or a column. It is judged when it has at
// least two letters and each of its two ends is the grid's edge, a Void cell or an
// Obstacle; a run that touches a Blank cell at either end may still grow and is not
// judged. Fixed letters and the letters of placed pieces count alike.
#pragma once

#include <vector>

#include "game/CoreGameplay/LevelSystems/Validation/ElementGrid.h"
#include "game/CoreGameplay/LevelSystems/Validation/WordRun.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation {

class WordRunScanner {
public:
    WordRunScanner() = delete;

    // Every judged run in discovery order: rows first (bottom row up, runs left to
    // right), then columns (left column first, runs from the bottom up).
    static std::vector<WordRun> FindClosedRuns(const ElementGrid& grid);

    // The same, appended to `runs` (cleared first) so a caller can reuse its storage.
    static void FindClosedRuns(const ElementGrid& grid, std::vector<WordRun>& runs);
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation
