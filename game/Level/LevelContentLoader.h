// Reads the whole level catalogue from its folder of JSON files.
//
// The folder holds Standard/ (one level per file), TimeLimitedLevelsData.json,
// LevelOrderContainer.json and PlovetsWorldParameters.json (tutorialScenesCount and
// levelSceneName). Faults raise LevelDataException naming the file and field.
#pragma once

#include <filesystem>
#include <string>

#include "engine/serialization/Fields.h"
#include "game/Level/PlovetsWorldParameters.h"

namespace korvel::Plovets::Level {

// What PlovetsWorldParameters.json holds; the loader reads it and the level generator writes
// it by this one field list.
struct WorldParametersFile {
    int tutorialScenesCount = 0;
    std::string levelSceneName;

    template <class V>
    void Fields(V& v) {
        v(engine::Required("tutorialScenesCount"), tutorialScenesCount);
        v("levelSceneName", levelSceneName);
    }

    friend bool operator==(const WorldParametersFile&, const WorldParametersFile&) = default;
};

class LevelContentLoader {
public:
    LevelContentLoader() = delete;

    // Fills `world` from `levelsFolder` (normally assets/Levels).
    static void Load(const std::filesystem::path& levelsFolder, PlovetsWorldParameters& world);

    // PlovetsWorldParameters.json on its own; faults raise LevelDataException.
    static WorldParametersFile LoadWorldParametersFile(const std::filesystem::path& file);
};

}  // namespace korvel::Plovets::Level
