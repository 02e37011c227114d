// The developer checks of the level data with the game's own staging layout: phases whose
// pieces need more than one staging page, and phases holding two identical pieces.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManagerParameters.h"
#include "game/Data/LevelDatum.h"
#include "game/Level/LevelOrderContainer.h"

namespace korvel::Plovets::Infrastructure::LevelAnalyzer {

// One line of the analysis: its colour and text.
using ResultLine = std::pair<engine::Color, std::string>;

class LevelAnalyzerTools {
public:
    LevelAnalyzerTools() = delete;

    static constexpr engine::Color Cyan{0.0f, 1.0f, 1.0f, 1.0f};

    // The fixed staging area the pages are counted in.
    static constexpr float AreaLeft = -3.24f;
    static constexpr float AreaRight = 3.24f;
    static constexpr float AreaTop = -2.88f;
    static constexpr float AreaBottom = -5.6f;

    // Appends the level's lines to result and returns the phases that need more than one
    // staging page. destroy disposes of each phase's off-screen layout.
    static std::vector<int> AnalyseLevel(
        const Data::LevelDatum& level, std::vector<ResultLine>& result, int dataIndex,
        const Level::LevelOrderContainer& levelOrder,
        const CoreGameplay::Systems::LevelManagers::LevelManagerParameters& parameters,
        const std::function<void(engine::GameObject&)>& destroy);

    // The pages the game's staging layout needs for the phase's pieces, laid out off-screen.
    static int GetPhasePageCount(
        const Data::PhaseDatum& phase,
        const CoreGameplay::Systems::LevelManagers::LevelManagerParameters& parameters,
        const std::function<void(engine::GameObject&)>& destroy);

    // The grid cell length the game uses for a grid of that size.
    static float GridCellLength(int width, int height, float minCellLength, float maxCellLength);

    // Adds a red line per group of same-size pieces holding two identical ones.
    static void AnalyzeBlocks(const Data::PhaseDatum& phase, int phaseIndex,
                              std::vector<ResultLine>& result);
    // Every square of a, row by row, equals the square at the same place in b.
    static bool AreBlocksEqual(const Data::BlockData& a, const Data::BlockData& b);
    // (widest row length, number of rows).
    static std::pair<int, int> BlockSize(const Data::BlockData& block);
};

}  // namespace korvel::Plovets::Infrastructure::LevelAnalyzer
