// Where the timer service keeps the start times of persistent countdowns.
// The game's implementation stores them in the save file; tests keep them
// in memory.
#pragma once

#include <string>

#include "commons/timersystem/PersistentTimerRecord.h"

namespace korvel::Commons::TimerSystem {

class ITimerSystemPersistenceProvider {
public:
    virtual ~ITimerSystemPersistenceProvider() = default;
    // Loads the records; called once by the timer service's constructor.
    virtual void Initialize() = 0;
    // The record with that id, unchanged, or a new one starting at utcNow
    // that is added and saved. The reference stays valid until the next
    // call on the provider.
    virtual PersistentTimerRecord& CreateOrGetPersistentTimerRecord(
        const std::string& timerId, const engine::DateTime& utcNow) = 0;
    // Removes every record with that id, saves, and tells whether one went.
    virtual bool TryToRemovePersistentTimerRecord(const std::string& timerId) = 0;
    // Puts the records into the save store; writeFile also writes the file.
    virtual void Save(bool writeFile) = 0;
};

}  // namespace korvel::Commons::TimerSystem
