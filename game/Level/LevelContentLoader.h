// Reads the whole level catalogue from its folder of JSON files.
//
// The folder holds Standard/ (one level per file), TimeLimitedLevelsData.json,
// LevelOrderContainer.json and PlovetsWorldParameters.json (tutorialScenesCount and
// levelSceneName). Faults raise LevelDataException naming the file and field.
#pragma once

#include <filesystem>

#include "game/Level/PlovetsWorldParameters.h"

namespace korvel::Plovets::Level {

class LevelContentLoader {
public:
    LevelContentLoader() = delete;

    // Fills `world` from `levelsFolder` (normally assets/Levels).
    static void Load(const std::filesystem::path& levelsFolder, PlovetsWorldParameters& world);
};

}  // namespace korvel::Plovets::Level
