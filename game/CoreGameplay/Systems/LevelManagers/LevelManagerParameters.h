// Settings record of the level manager: the level catalogue (with the level scene's name),
// handed in by the start-up once the level content is loaded, and the settings of a level's
// phases, its board's looks and the drag, read from LevelManagerParameters.json. The level
// checker reads the same file, so it holds levels to the layout the game plays.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPieceThemeSettings.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridCell.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridDeveloperSettings.h"
#include "game/CoreGameplay/LevelSystems/Staging/StagingDeveloperSettings.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelVisuals/LevelVisualRecords.h"
#include "game/CoreGameplay/Systems/LevelManagers/StageControllerSettings.h"
#include "game/Data/LevelDatum.h"
#include "game/Data/LevelTimeDatum.h"
#include "game/Level/PlovetsWorldParameters.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

class LevelManagerParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Plovets.CoreGameplay.Systems.LevelManagers.LevelManagerParameters";

    std::shared_ptr<Level::PlovetsWorldParameters> worldParameters;
    StageControllerSettings stageControllerSettings;
    // The grid's probe, snapping and area within the view, percent of the view.
    LevelSystems::Grid::GridDeveloperSettings gridDeveloperSettings;
    // The staging band's area within the view, percent of the view.
    LevelSystems::Staging::StagingDeveloperSettings stagingDeveloperSettings;
    // The square looks and which word feedback they show.
    LevelSystems::Blocks::BlockPieceThemeSettings blockTheme;
    LevelSystems::Grid::GridCell::Settings cellSettings;
    // World units the held piece may follow the pointer in one frame; a larger jump is cut
    // to this length so a stray event cannot fling it.
    float maxDragMagnitudePerFrame = 0.5f;

    // Throws std::logic_error without a catalogue and std::out_of_range when the index has
    // no level.
    const Data::LevelDatum& GetLevelDatum(int levelIndex) const {
        World().Initialize();
        return World().GetLevel(levelIndex);
    }
    Data::LevelTimeDatum GetLevelTimeDatum(const std::string& levelName) const {
        World().Initialize();
        return World().GetLevelTimeDatum(levelName);
    }

    // Level bands, themes and difficulty colours.
    LevelVisuals::GameVisualParameters gameVisualParameters;

    // The grid and staging settings and the board's looks, all read from the settings file.
    template <class V>
    void Fields(V& v) {
        v("stageControllerSettings", stageControllerSettings);
        v("gridDeveloperSettings", gridDeveloperSettings);
        v("stagingDeveloperSettings", stagingDeveloperSettings);
        v("blockTheme", blockTheme);
        v("cellSettings", cellSettings);
        v("maxDragMagnitudePerFrame", maxDragMagnitudePerFrame);
        v("gameVisualParameters", gameVisualParameters);
    }

private:
    Level::PlovetsWorldParameters& World() const {
        if (!worldParameters) {
            throw std::logic_error("[LevelManagerParameters] no level catalogue was handed in");
        }
        return *worldParameters;
    }
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
