// Settings of a level's phases: the board hand-over, the grid, the staging of pieces and the
// clock.
#pragma once

#include "game/CoreGameplay/LevelSystems/Grid/GridSettings.h"
#include "game/CoreGameplay/LevelSystems/Staging/PlovetController.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelTimeControllerSettings.h"
#include "game/CoreGameplay/Systems/LevelManagers/StageTransitionSettings.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

// Bundles four settings structs by value so that the phases of a level are configured as one
// object, with a single visitor entry point that passes each nested struct on whole.
struct StageControllerSettings {
    StageTransitionSettings stageTransitionSettings;
    LevelSystems::Grid::GridSettings gridControllerLevelSettings;
    LevelSystems::Staging::PlovetController::Settings plovetControllerSettings;
    LevelTimeControllerSettings timeControllerSettings;

    // The visitor receives the members themselves, not copies, so the same list can serve both
    // reading and filling them. A member left out here would be out of its reach.
    template <class V>
    void Fields(V& v) {
        v("stageTransitionSettings", stageTransitionSettings);
        v("gridControllerLevelSettings", gridControllerLevelSettings);
        v("plovetControllerSettings", plovetControllerSettings);
        v("timeControllerSettings", timeControllerSettings);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
