// What the level's parts (phases, clock, saved record, boosters) ask of the level manager:
// the data of the level being played and the way to end it.
#pragma once

#include <optional>
#include <string>

#include "game/Data/LevelDatum.h"
#include "game/Data/LevelTimeDatum.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

class ILevelManager {
public:
    virtual ~ILevelManager() = default;
    // Null until a level has been looked up.
    virtual const Data::LevelDatum* CurrentLevelDatum() const = 0;
    // Null when there is no current level or the level has no clock entry.
    virtual const Data::LevelTimeDatum* CurrentLevelTimeDatum() const = 0;
    // The current level's tutorial id; none without a current level.
    [[nodiscard]] virtual std::optional<std::string> TryGetTutorialID() const = 0;
    virtual void EndLevel(bool success, float remainingTime) = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
