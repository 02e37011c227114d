// Reads the whole level catalogue from its folder of JSON files.
#include "game/Level/LevelContentLoader.h"

#include <string>
#include <unordered_set>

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

    // The index after the tutorials wraps over the names that follow them; with none left
    // there is nothing to wrap over.
    const auto& names = world.standardLevelOrderContainer.levelNamesInOrder;
    if (static_cast<long long>(names.size()) <= world.tutorialScenesCount) {
        throw LevelDataException(name, {}, 0, "tutorialScenesCount",
                                 "must be less than the " + std::to_string(names.size()) +
                                     " names of LevelOrderContainer.json, so that levels repeat "
                                     "after the tutorials");
    }
    std::unordered_set<std::string> known;
    for (const auto& level : world.standardLevelData.levelDataArray) {
        known.insert(level.levelName);
    }
    const auto timeFile = (levelsFolder / "TimeLimitedLevelsData.json").generic_string();
    const auto& limits = world.timeLimitedLevelsData.levelTimeData.LevelTimeDataArray;
    for (std::size_t i = 0; i < limits.size(); ++i) {
        if (!known.contains(limits[i].levelName)) {
            throw LevelDataException(
                timeFile, limits[i].levelName, 0,
                "levelTimeData.LevelTimeDataArray[" + std::to_string(i) + "].levelName",
                "names a level that Standard/ does not hold");
        }
    }
    const auto orderFile = (levelsFolder / "LevelOrderContainer.json").generic_string();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!known.contains(names[i])) {
            throw LevelDataException(orderFile, names[i], 0,
                                     "levelNamesInOrder[" + std::to_string(i) + "]",
                                     "names a level that Standard/ does not hold");
        }
    }
}

}  // namespace korvel::Plovets::Level
