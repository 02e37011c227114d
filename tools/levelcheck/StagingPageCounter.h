// Counts the staging pages a phase's pieces need with the game's own staging plan, on the
// layout the game plays: the settings of assets/Settings/LevelManagerParameters.json and the
// staging band of the game's 9:16 view.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/CoreGameplay/AreaBorders.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManagerParameters.h"
#include "game/Data/BlockData.h"
#include "game/Data/PhaseDatum.h"
#include "game/Data/PlovetSpawnAreaSettings.h"

namespace plovets::tools {

// What a staging plan needs besides the pieces.
struct StagingLayout {
    korvel::Plovets::Data::PlovetSpawnAreaSettings settings;
    // The staging band, world units.
    korvel::Plovets::CoreGameplay::AreaBorders borders;
    // The grid's (minimum, maximum) cell length.
    engine::Vector2 gridCellSizeLimits;
};

class StagingPageCounter {
public:
    StagingPageCounter() = delete;

    // The layout of the level manager's settings file under assetsFolder/Settings, on the
    // level camera's view of a 9:16 window. A bad file throws engine::SettingsError naming
    // the file and the field.
    static StagingLayout ReadShippedLayout(const std::filesystem::path& assetsFolder);
    static StagingLayout LayoutOf(
        const korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelManagerParameters&
            parameters);

    // Pages the game's plan gives `pieces` under the layout.
    static int CountPages(const std::vector<korvel::Plovets::Data::BlockData>& pieces,
                          const StagingLayout& layout);
    // Pages of a phase, laid out with its own settings when it brings them, as the game does.
    static int CountPages(const korvel::Plovets::Data::PhaseDatum& phase,
                          const StagingLayout& layout);
};

}  // namespace plovets::tools
