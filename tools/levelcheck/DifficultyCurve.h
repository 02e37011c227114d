// The difficulty curve of the level order: what each level asks of the player (pieces,
// words, board size, keys, clock) in play order, as a table to read and a chart to look at.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/Data/LevelDifficulty.h"
#include "game/Level/PlovetsWorldParameters.h"
#include "tools/levelcheck/PlotCanvas.h"

namespace plovets::tools {

struct CurveRow {
    int number = 0;  // place in the order, from 1
    std::string level;
    korvel::Plovets::Data::LevelDifficulty difficulty = korvel::Plovets::Data::LevelDifficulty::None;
    bool tutorial = false;
    int phases = 0;
    int pieces = 0;
    int words = 0;
    int gridWidth = 0;   // widest phase
    int gridHeight = 0;  // tallest phase
    int keys = 0;
    int timeLimit = 0;  // seconds; 0 when untimed
};

class DifficultyCurve {
public:
    DifficultyCurve() = delete;

    // One row per name of the level order, in play order. A name without level data gives
    // a row with nothing in it (the checker reports the name).
    [[nodiscard]] static std::vector<CurveRow> Rows(
        const korvel::Plovets::Level::PlovetsWorldParameters& world);
    // A header line and one line a level, columns separated by tabs.
    [[nodiscard]] static std::string Table(const std::vector<CurveRow>& rows);
    // Bars per level for pieces, words, grid width and time limit, coloured by difficulty,
    // with a line every fifty levels.
    [[nodiscard]] static PlotCanvas Plot(const std::vector<CurveRow>& rows);
    // The first pixel column of the bars of the level with this number.
    [[nodiscard]] static int BarX(int number);
    // The plot as a PNG; false when the file cannot be written.
    [[nodiscard]] static bool WritePlot(const std::vector<CurveRow>& rows,
                                        const std::filesystem::path& file);
};

}  // namespace plovets::tools
