// The theme looks the grid hands to its cells and squares: cell colours and square looks.
// The level visuals choose them per level band and difficulty.
#pragma once

#include <memory>

#include "game/CoreGameplay/LevelSystems/Blocks/BlockPieceThemeSettings.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridCell.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

struct GridVisuals {
    GridCell::Settings cellSettings;
    std::shared_ptr<const Blocks::BlockPieceThemeSettings> blockTheme =
        std::make_shared<Blocks::BlockPieceThemeSettings>();
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
