// Settings record of the level manager: the level catalogue (with the level scene's name),
// handed in by the start-up once the level content is loaded, and the settings of a level's
// phases.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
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

    template <class V>
    void Fields(V&) {}

private:
    Level::PlovetsWorldParameters& World() const {
        if (!worldParameters) {
            throw std::logic_error("[LevelManagerParameters] no level catalogue was handed in");
        }
        return *worldParameters;
    }
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
