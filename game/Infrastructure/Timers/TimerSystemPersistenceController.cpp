// The timer records under the save store's timer key.
#include "game/Infrastructure/Timers/TimerSystemPersistenceController.h"

#include <algorithm>

#include "game/CoreGameplay/PersistenceData.h"

namespace korvel::Plovets::Infrastructure {

using korvel::Commons::TimerSystem::PersistentTimerRecord;
using korvel::Commons::TimerSystem::TimerSystemPersistenceData;

// Keeps the persistent timer records as one list shared with the save store. Initialize must come
// first, because the other methods use the loaded list without a null check. Creating or removing
// a record saves at once, while Save lets the caller choose whether the file is written too.
void TimerSystemPersistenceController::Initialize() {
    // Something else under the key is set aside; a null starts afresh too, as
    // it would leave the timers nowhere to go.
    persistenceData = store_.GetCheckedData(CoreGameplay::PersistenceData::TimerSystemPersistence,
                                            std::make_shared<TimerSystemPersistenceData>());
}

PersistentTimerRecord& TimerSystemPersistenceController::CreateOrGetPersistentTimerRecord(
    const std::string& timerId, const engine::DateTime& utcNow) {
    // An existing record is returned as it is and utcNow is ignored, so asking again does not
    // restart a countdown.
    if (auto* found = GetTimerRecord(timerId)) {
        return *found;
    }
    persistenceData->persistentTimersData.emplace_back(timerId, utcNow);
    // Written to the file straight away, so a new countdown's start time does not wait for a later
    // save.
    Save(true);
    return persistenceData->persistentTimersData.back();
}

PersistentTimerRecord* TimerSystemPersistenceController::GetTimerRecord(
    const std::string& timerId) {
    auto& records = persistenceData->persistentTimersData;
    auto found = std::find_if(records.begin(), records.end(),
                              [&timerId](const auto& record) { return record.id == timerId; });
    // Points into the list itself, so changes through it alter the stored record; removing that
    // record leaves the pointer dangling.
    return found == records.end() ? nullptr : &*found;
}

bool TimerSystemPersistenceController::TryToRemovePersistentTimerRecord(
    const std::string& timerId) {
    // Removes every record with this id, and the count tells whether there was one.
    const auto removed =
        std::erase_if(persistenceData->persistentTimersData,
                      [&timerId](const auto& record) { return record.id == timerId; });
    Save(true);
    return removed > 0;
}

void TimerSystemPersistenceController::Save(bool writeFile) {
    store_.SetData(CoreGameplay::PersistenceData::TimerSystemPersistence, persistenceData);
    // With false the store receives the list but this call writes no file.
    if (writeFile) {
        store_.Save();
    }
}

}  // namespace korvel::Plovets::Infrastructure
