// The level catalogue: maps the player's standard level index to a level and its clock.
#include "game/Level/PlovetsWorldParameters.h"

#include <stdexcept>

namespace korvel::Plovets::Level {

// Turns a player's level index into level data and a time entry by way of the level name. GetLevel
// and GetLevelTimeDatum first build two name lookups through Initialize, which does its work once.
// The lookups point into the loaded vectors, so the catalogue must be filled before the first
// query and its vectors left unchanged afterwards.
void PlovetsWorldParameters::Initialize() {
    if (initialized_) {
        return;
    }
    for (const auto& level : standardLevelData.levelDataArray) {
        if (!levelDataCache_.emplace(level.levelName, &level).second) {
            throw std::invalid_argument("[PlovetsWorldParameters] the level name \"" +
                                        level.levelName + "\" repeats in the level data");
        }
    }
    for (const auto& entry : timeLimitedLevelsData.levelTimeData.LevelTimeDataArray) {
        if (!levelTimeDataCache_.emplace(entry.levelName, &entry).second) {
            throw std::invalid_argument("[PlovetsWorldParameters] the level name \"" +
                                        entry.levelName + "\" repeats in the time table");
        }
    }
    initialized_ = true;
}

const std::string& PlovetsWorldParameters::GetStandardLevelName(int index) const {
    const auto& names = standardLevelOrderContainer.levelNamesInOrder;
    const int count = static_cast<int>(names.size());
    if (index < 0) {
        throw std::out_of_range("[PlovetsWorldParameters] level index " + std::to_string(index) +
                                " is negative");
    }
    // Tutorial indices map straight to their names and are served once, before the repeating part
    // begins.
    if (index < tutorialScenesCount && index < count) {
        return names[static_cast<std::size_t>(index)];
    }
    if (count <= tutorialScenesCount) {
        throw std::out_of_range(
            "[PlovetsWorldParameters] the level order must hold more names than the " +
            std::to_string(tutorialScenesCount) + " tutorial levels");
    }
    // Wraps over the names after the tutorials. With 2 tutorials and 5 names, index 4 gives 2 + 2
    // % 3 = 4, and index 5 gives 2 + 3 % 3 = 2, the first name after the tutorials. The check
    // above keeps the divisor positive.
    const int position =
        tutorialScenesCount + (index - tutorialScenesCount) % (count - tutorialScenesCount);
    return names[static_cast<std::size_t>(position)];
}

const Data::LevelDatum& PlovetsWorldParameters::GetLevel(int level) {
    Initialize();
    const auto& name = GetStandardLevelName(level);
    const auto it = levelDataCache_.find(name);
    if (it == levelDataCache_.end()) {
        throw std::out_of_range("[PlovetsWorldParameters] the level \"" + name +
                                "\" of the level order has no level data");
    }
    return *it->second;
}

Data::LevelTimeDatum PlovetsWorldParameters::GetLevelTimeDatum(const std::string& levelName) {
    Initialize();
    const auto it = levelTimeDataCache_.find(levelName);
    if (it != levelTimeDataCache_.end()) {
        return *it->second;
    }
    // A level missing from the time table is no error: the caller gets a default entry carrying
    // the requested name.
    Data::LevelTimeDatum untimed;
    untimed.levelName = levelName;
    return untimed;
}

}  // namespace korvel::Plovets::Level
