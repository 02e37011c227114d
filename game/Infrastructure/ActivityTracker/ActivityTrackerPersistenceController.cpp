// The activity record under the save store's activity key.
#include "game/Infrastructure/ActivityTracker/ActivityTrackerPersistenceController.h"

#include <stdexcept>

#include "game/CoreGameplay/PersistenceData.h"

namespace korvel::Plovets::Infrastructure {

using korvel::Commons::ActivityTrackerSystem::Data::ActivityTrackerPersistenceData;
using korvel::Commons::ActivityTrackerSystem::Data::SerializableDateTime;

void ActivityTrackerPersistenceController::Initialize(const engine::DateTime& utcNow,
                                                      const engine::DateTime& utcToday) {
    auto fresh = std::make_shared<ActivityTrackerPersistenceData>();
    fresh->totalUniqueLoginDays = 0;
    fresh->lastLoginDateTime = SerializableDateTime(utcToday);
    fresh->sessionStartTime = SerializableDateTime(utcNow);
    fresh->sessionEndTime = SerializableDateTime(utcNow);
    fresh->previousSessionTimeSent = true;
    // A record of another kind is set aside (the file is kept) and the fresh one used.
    record_ = store_.GetCheckedData(CoreGameplay::PersistenceData::ActivityTrackerPersistence, fresh);
    if (!record_) {
        // A null kept under the key would leave the facts nowhere to go.
        record_ = fresh;
    }
}

ActivityTrackerPersistenceData& ActivityTrackerPersistenceController::ActivityPersistence() {
    if (!record_)
        throw std::logic_error("[ActivityTrackerPersistenceController] read before Initialize");
    return *record_;
}

void ActivityTrackerPersistenceController::RequestSave(bool writeFile) {
    if (!record_)
        return;
    store_.SetData(CoreGameplay::PersistenceData::ActivityTrackerPersistence, record_);
    if (writeFile) {
        store_.Save();
    }
}

}  // namespace korvel::Plovets::Infrastructure
