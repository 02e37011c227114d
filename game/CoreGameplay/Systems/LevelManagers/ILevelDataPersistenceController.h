// The keeper of the saved in-progress level record, as the grid and the level flow see it.
#pragma once

#include "game/CoreGameplay/Systems/LevelManagers/LevelDataPersistence.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

class ILevelDataPersistenceController {
public:
    virtual ~ILevelDataPersistenceController() = default;
    // Puts the current record into the save store and writes the store.
    virtual void SerializePersistence() = 0;
    // Replaces the current record with an empty one.
    virtual void ResetLevelPersistence() = 0;
    virtual LevelDataPersistence& LevelPersistence() = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
