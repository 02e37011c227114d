// Reads the whole level catalogue from its folder of JSON files.
#include "game/Level/LevelContentLoader.h"

#include "game/Data/LevelDataException.h"
#include "game/Data/LevelDataLoader.h"

namespace korvel::Plovets::Level {

void LevelContentLoader::Load(const std::filesystem::path& levelsFolder,
                              PlovetsWorldParameters& world) {
    using Data::LevelDataException;
    using Data::LevelDataLoader;
    world.standardLevelData = LevelDataLoader::LoadLevelData(levelsFolder / "Standard");
    world.timeLimitedLevelsData =
        LevelDataLoader::LoadTimeLimitedLevelsData(levelsFolder / "TimeLimitedLevelsData.json");
    world.standardLevelOrderContainer =
        LevelDataLoader::LoadLevelOrder(levelsFolder / "LevelOrderContainer.json");

    const auto file = levelsFolder / "PlovetsWorldParameters.json";
    const auto document = LevelDataLoader::ReadJsonFile(file);
    const auto name = file.generic_string();
    if (!document.is_object()) {
        throw LevelDataException(name, {}, 0, {}, "must be an object");
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "tutorialScenesCount" && key != "levelSceneName") {
            throw LevelDataException(name, {}, 0, key, "is not a known field");
        }
    }
    const auto count = document.find("tutorialScenesCount");
    if (count == document.end() || !count->is_number_integer() || count->get<int>() < 0) {
        throw LevelDataException(name, {}, 0, "tutorialScenesCount",
                                 "must be a whole number of 0 or more");
    }
    world.tutorialScenesCount = count->get<int>();
    const auto scene = document.find("levelSceneName");
    if (scene != document.end()) {
        if (!scene->is_string()) {
            throw LevelDataException(name, {}, 0, "levelSceneName", "must be a text");
        }
        world.levelSceneName = scene->get<std::string>();
    }
}

}  // namespace korvel::Plovets::Level
