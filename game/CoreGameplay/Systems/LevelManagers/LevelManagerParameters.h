// Settings record of the level manager: the level catalogue (with the level scene's name),
// handed in by the start-up once the level content is loaded, and the settings of a level's
// phases.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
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

    // The phases' settings start with the values the game plays with: pieces packed by
    // width into pages of two rows, and a board hand-over of about two seconds.
    LevelManagerParameters() {
        auto& staging = stageControllerSettings.plovetControllerSettings.pvSpawnAreaSettings;
        staging.stagingTileType = Data::StagingTileType::ElasticWidth;
        staging.rowCount = 2;
        staging.columnCount = 4;
        staging.rowSpacing = 0.3f;
        staging.columnSpacing = 0.4f;
        staging.stagingBlockSizeRatioToMaxGridSize = 0.5f;
        staging.willUseElasticHorizontalSpacing = true;
        staging.maxColumnSpacingByGridCellWidth = 1.0f;
        staging.blockCellToGridCellSizeModifier = 1.0f;
        auto& transition = stageControllerSettings.stageTransitionSettings;
        transition.enterDuration = 1.0f;
        transition.expandDuration = 0.5f;
    }

    std::shared_ptr<Level::PlovetsWorldParameters> worldParameters;
    StageControllerSettings stageControllerSettings;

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

    template <class V>
    void Fields(V& v) {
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
