// A solution being built: a width x height board of letters, 0 for a cell without one.
#include "tools/levelgen/LetterGrid.h"

#include <algorithm>

namespace plovets::tools {

// Reads the words off a board, crops it and counts its letters, with 0 marking an empty cell
// throughout. Runs scans rows from left to right and then columns from the highest row down, since
// rows are numbered upwards. In both scans the inner loop moves the position past the run it
// collects, so the outer loop has no step of its own.
std::vector<std::string> LetterGrid::Runs() const {
    std::vector<std::string> runs;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_;) {
            if (At(x, y) == 0) {
                ++x;
                continue;
            }
            std::string run;
            while (x < width_ && At(x, y) != 0) {
                run.push_back(At(x++, y));
            }
            // A single letter is no run in this direction; it may still belong to one in the
            // other.
            if (run.size() >= 2) {
                runs.push_back(run);
            }
        }
    }
    for (int x = 0; x < width_; ++x) {
        for (int y = height_ - 1; y >= 0;) {
            if (At(x, y) == 0) {
                --y;
                continue;
            }
            std::string run;
            while (y >= 0 && At(x, y) != 0) {
                run.push_back(At(x, y--));
            }
            if (run.size() >= 2) {
                runs.push_back(run);
            }
        }
    }
    return runs;
}

LetterGrid LetterGrid::Trimmed() const {
    // The limits start outside the board, so the first letter replaces all four, and maxX stays -1
    // if there is none.
    int minX = width_, minY = height_, maxX = -1, maxY = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (At(x, y) != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) {
        return LetterGrid(0, 0);
    }
    // Letters in columns 2 to 4 give a width of 3, and column 2 becomes column 0.
    LetterGrid trimmed(maxX - minX + 1, maxY - minY + 1);
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            trimmed.Set(x - minX, y - minY, At(x, y));
        }
    }
    return trimmed;
}

int LetterGrid::LetterCount() const {
    return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), [](char c) { return c; }));
}

}  // namespace plovets::tools
