// Finds the runs of letters on a grid that are judged as words or non-words.
#include "game/CoreGameplay/LevelSystems/Validation/WordRunScanner.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation {

namespace {

using Data::GridElement;
using Data::IsLetterElement;

// A run ends closed at the edge, on a Void cell or on an Obstacle; only a Blank neighbour
// leaves it open (a letter neighbour cannot occur, the run being maximal).
bool ClosesRun(const ElementGrid& grid, int x, int y) {
    return !grid.IsInside(x, y) || grid.At(x, y) != GridElement::Blank;
}

// The next run slot: an earlier scan's run is overwritten in place, so its text keeps its
// storage instead of being built and moved anew.
WordRun& NextRun(std::vector<WordRun>& runs, std::size_t& count) {
    if (count == runs.size()) {
        runs.emplace_back();
    }
    return runs[count++];
}

void ScanRows(const ElementGrid& grid, std::vector<WordRun>& runs, std::size_t& count) {
    for (int y = 0; y < grid.Height(); ++y) {
        int x = 0;
        while (x < grid.Width()) {
            if (!IsLetterElement(grid.At(x, y))) {
                ++x;
                continue;
            }
            int end = x;
            while (end < grid.Width() && IsLetterElement(grid.At(end, y))) {
                ++end;
            }
            if (end - x >= 2 && ClosesRun(grid, x - 1, y) && ClosesRun(grid, end, y)) {
                WordRun& run = NextRun(runs, count);
                run.direction = RunDirection::Horizontal;
                run.start = {x, y};
                run.text.clear();
                for (int k = x; k < end; ++k) {
                    run.text.push_back(static_cast<char>(grid.At(k, y)));
                }
            }
            x = end;
        }
    }
}

void ScanColumns(const ElementGrid& grid, std::vector<WordRun>& runs, std::size_t& count) {
    for (int x = 0; x < grid.Width(); ++x) {
        int y = 0;
        while (y < grid.Height()) {
            if (!IsLetterElement(grid.At(x, y))) {
                ++y;
                continue;
            }
            int end = y;
            while (end < grid.Height() && IsLetterElement(grid.At(x, end))) {
                ++end;
            }
            if (end - y >= 2 && ClosesRun(grid, x, y - 1) && ClosesRun(grid, x, end)) {
                // Vertical words read from the top down.
                WordRun& run = NextRun(runs, count);
                run.direction = RunDirection::Vertical;
                run.start = {x, end - 1};
                run.text.clear();
                for (int k = end - 1; k >= y; --k) {
                    run.text.push_back(static_cast<char>(grid.At(x, k)));
                }
            }
            y = end;
        }
    }
}

}  // namespace

std::vector<WordRun> WordRunScanner::FindClosedRuns(const ElementGrid& grid) {
    std::vector<WordRun> runs;
    FindClosedRuns(grid, runs);
    return runs;
}

void WordRunScanner::FindClosedRuns(const ElementGrid& grid, std::vector<WordRun>& runs) {
    std::size_t count = 0;
    ScanRows(grid, runs, count);
    ScanColumns(grid, runs, count);
    runs.resize(count);
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation
