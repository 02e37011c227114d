// What one generated phase should look like: board size, piece count, help and locks.
#pragma once

namespace plovets::tools {

struct PhasePlan {
    int width = 5;  // largest board before trimming
    int height = 5;
    int minPieces = 2;
    int maxPieces = 3;
    int fixedLetters = 1;  // letters shown from the start
    int extraFixed = 1;    // more letters the cut may fix where pieces cannot tile
    int maxObstaclesPerPiece = 0;
    int obstaclePercent = 30;  // chance that an empty cell beside a letter is drawn as one
    int maxWords = 3;
    int maxWordLength = 5;
    int keys = 0;
    int obstacleSquares = 1;  // obstacle squares all the phase's pieces may carry together
};

}  // namespace plovets::tools
