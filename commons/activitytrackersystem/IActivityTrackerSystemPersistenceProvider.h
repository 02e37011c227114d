// Where the activity record lives: the game keeps it in its save store.
#pragma once

#include "commons/activitytrackersystem/Data/ActivityTrackerPersistenceData.h"
#include "engine/services/DateTime.h"

namespace korvel::Commons::ActivityTrackerSystem {

class IActivityTrackerSystemPersistenceProvider {
public:
    virtual ~IActivityTrackerSystemPersistenceProvider() = default;
    // Takes the stored record, storing a fresh one made from these times when there is none.
    virtual void Initialize(const engine::DateTime& utcNow, const engine::DateTime& utcToday) = 0;
    [[nodiscard]] virtual Data::ActivityTrackerPersistenceData& ActivityPersistence() = 0;
    // Puts the record back; writeFile also asks for the save file to be written.
    virtual void RequestSave(bool writeFile) = 0;
};

}  // namespace korvel::Commons::ActivityTrackerSystem
