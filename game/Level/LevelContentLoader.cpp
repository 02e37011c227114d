// Reads the whole level catalogue from its folder of JSON files.
#include "game/Level/LevelContentLoader.h"

#include <string>
#include <unordered_set>

#include "engine/serialization/JsonFieldError.h"
#include "engine/serialization/JsonFieldReader.h"
#include "game/Data/LevelDataException.h"
#include "game/Data/LevelDataLoader.h"

namespace korvel::Plovets::Level {

// Fills a PlovetsWorldParameters from the level folder and refuses a catalogue whose parts
// disagree. Load reads the levels, time limits and play order, takes the remaining settings from
// LoadWorldParametersFile, and only then cross-checks names, since that needs all the parts in
// memory. Field errors from the generic reader are turned into LevelDataException, so callers
// handle one error type. The world is filled along the way, so after an exception it may be partly
// loaded and should not be used.
WorldParametersFile LevelContentLoader::LoadWorldParametersFile(const std::filesystem::path& file) {
    const auto name = file.generic_string();
    const auto document = Data::LevelDataLoader::ReadJsonFile(file);
    WorldParametersFile settings;
    try {
        engine::JsonFieldReader(name, "LevelData").Read(document, settings);
    } catch (const engine::JsonFieldError& error) {
        throw Data::LevelDataException(name, {}, 0, error.Path(),
                                       error.Problem().empty() ? error.what() : error.Problem());
    }
    // The field reader accepts any int, so the sign is checked here. Zero is valid and means the
    // repeating part starts with the first name.
    if (settings.tutorialScenesCount < 0) {
        throw Data::LevelDataException(name, {}, 0, "tutorialScenesCount",
                                       "must be a whole number of 0 or more");
    }
    return settings;
}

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
    const auto name = file.generic_string();
    const auto settings = LoadWorldParametersFile(file);
    world.tutorialScenesCount = settings.tutorialScenesCount;
    world.levelSceneName = settings.levelSceneName;

    // The index after the tutorials wraps over the names that follow them; with none left
    // there is nothing to wrap over.
    const auto& names = world.standardLevelOrderContainer.levelNamesInOrder;
    // Guards the modulo in PlovetsWorldParameters::GetStandardLevelName, whose divisor is names
    // minus tutorials. With 3 tutorials, 3 names are refused and 4 are enough, the fourth then
    // repeating forever. An empty order fails even with 0 tutorials.
    if (static_cast<long long>(names.size()) <= world.tutorialScenesCount) {
        throw LevelDataException(name, {}, 0, "tutorialScenesCount",
                                 "must be less than the " + std::to_string(names.size()) +
                                     " names of LevelOrderContainer.json, so that levels repeat "
                                     "after the tutorials");
    }
    // Gathers the names once so both checks below are quick lookups. A repeated level name
    // collapses silently here; PlovetsWorldParameters::Initialize is what rejects it.
    std::unordered_set<std::string> known;
    for (const auto& level : world.standardLevelData.levelDataArray) {
        known.insert(level.levelName);
    }
    const auto timeFile = (levelsFolder / "TimeLimitedLevelsData.json").generic_string();
    const auto& limits = world.timeLimitedLevelsData.levelTimeData.LevelTimeDataArray;
    for (std::size_t i = 0; i < limits.size(); ++i) {
        // Only this direction is checked: a level without a time entry is fine, as
        // GetLevelTimeDatum supplies a default for it.
        if (!known.contains(limits[i].levelName)) {
            throw LevelDataException(
                timeFile, limits[i].levelName, 0,
                "levelTimeData.LevelTimeDataArray[" + std::to_string(i) + "].levelName",
                "names a level that Standard/ does not hold");
        }
    }
    const auto orderFile = (levelsFolder / "LevelOrderContainer.json").generic_string();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A name may appear in the order more than once; it only has to exist, because GetLevel
        // throws for a name without level data.
        if (!known.contains(names[i])) {
            throw LevelDataException(orderFile, names[i], 0,
                                     "levelNamesInOrder[" + std::to_string(i) + "]",
                                     "names a level that Standard/ does not hold");
        }
    }
}

}  // namespace korvel::Plovets::Level
