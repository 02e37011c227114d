// The level catalogue: maps the player's standard level index to a level and its clock.
//
// The first tutorialScenesCount names of the order are played once; after them the
// remaining names repeat in a cycle for ever.
#pragma once

#include <string>
#include <unordered_map>

#include "commons/Levels/ILevelWorldParameters.h"
#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Data/LevelData.h"
#include "game/Data/TimeLimitedLevelsData.h"
#include "game/Level/LevelOrderContainer.h"

namespace korvel::Plovets::Level {

class PlovetsWorldParameters : public Commons::ISystemParameters,
                               public Commons::Levels::ILevelWorldParameters {
public:
    PlovetsWorldParameters() = default;
    PlovetsWorldParameters(const PlovetsWorldParameters&) = delete;
    PlovetsWorldParameters& operator=(const PlovetsWorldParameters&) = delete;

    Data::LevelData standardLevelData;
    Data::TimeLimitedLevelsData timeLimitedLevelsData;
    LevelOrderContainer standardLevelOrderContainer;
    int tutorialScenesCount = 0;
    std::string levelSceneName;

    const std::string& LevelSceneName() const { return levelSceneName; }

    // Builds the name tables on the first call; later calls do nothing. A repeated name in
    // the level data or the time table throws std::invalid_argument.
    void Initialize() override;

    // Throws std::out_of_range for a negative index or an order with no repeating names.
    const std::string& GetStandardLevelName(int index) const;
    // Throws std::out_of_range when the name has no level data.
    const Data::LevelDatum& GetLevel(int level);
    // A level without an entry gets an untimed entry carrying its name.
    Data::LevelTimeDatum GetLevelTimeDatum(const std::string& levelName);
    std::string GetSceneName(int level) override { return GetStandardLevelName(level); }

private:
    bool initialized_ = false;
    // Pointers into the records above, which never change after start-up.
    std::unordered_map<std::string, const Data::LevelDatum*> levelDataCache_;
    std::unordered_map<std::string, const Data::LevelTimeDatum*> levelTimeDataCache_;
};

}  // namespace korvel::Plovets::Level
