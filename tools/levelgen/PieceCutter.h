// Cuts the letters of a solution into tetromino-shaped pieces.
//
// Every letter that is not fixed goes into exactly one piece. A piece is one of the seven
// tetrominoes in any rotation; where the letters do not tile, a piece may take an empty
// cell next to them as an obstacle square, which then closes the runs beside it exactly
// as the solution's empty cells do. A letter that no piece can take becomes fixed.
#pragma once

#include <optional>
#include <random>
#include <vector>

#include "tools/levelgen/LetterGrid.h"

namespace plovets::tools {

struct Cell {
    int x = 0;
    int y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct CutPiece {
    std::vector<Cell> cells;  // four cells; those without a letter are obstacle squares
};

struct Cut {
    std::vector<CutPiece> pieces;
    std::vector<bool> fixed;  // per cell (y * width + x): a letter shown from the start
};

class PieceCutter {
public:
    PieceCutter() = delete;

    // `fixed` marks letters chosen to be shown from the start; up to `extraFixed` more may
    // be added where the tiling needs it. Pieces of four letters are tried first; at most
    // `maxObstacleSquares` obstacle squares are used in all. None when no cut exists within
    // the search budget.
    static std::optional<Cut> CutLetters(const LetterGrid& solution, std::vector<bool> fixed,
                                         int extraFixed, int maxObstaclesPerPiece,
                                         int maxObstacleSquares, std::mt19937& rng);

    // The 19 rotations of the seven tetrominoes, each normalised to its box's corner.
    static const std::vector<std::vector<Cell>>& Shapes();
};

}  // namespace plovets::tools
