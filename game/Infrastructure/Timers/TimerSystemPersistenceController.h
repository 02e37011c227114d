// Keeps the start times of persistent countdowns in the save store, under
// the timer key, as one record list that the store writes with the rest.
#pragma once

#include <memory>
#include <string>

#include "commons/Persistence/Persistence.h"
#include "commons/timersystem/ITimerSystemPersistenceProvider.h"
#include "commons/timersystem/TimerSystemPersistenceData.h"

namespace korvel::Plovets::Infrastructure {

class TimerSystemPersistenceController final
    : public korvel::Commons::TimerSystem::ITimerSystemPersistenceProvider {
public:
    explicit TimerSystemPersistenceController(korvel::Commons::Persistence& store)
        : store_(store) {}
    TimerSystemPersistenceController(const TimerSystemPersistenceController&) = delete;
    TimerSystemPersistenceController& operator=(const TimerSystemPersistenceController&) = delete;

    void Initialize() override;
    korvel::Commons::TimerSystem::PersistentTimerRecord& CreateOrGetPersistentTimerRecord(
        const std::string& timerId, const engine::DateTime& utcNow) override;
    // The first record with that id, or null.
    korvel::Commons::TimerSystem::PersistentTimerRecord* GetTimerRecord(const std::string& timerId);
    bool TryToRemovePersistentTimerRecord(const std::string& timerId) override;
    void Save(bool writeFile) override;

private:
    korvel::Commons::Persistence& store_;
    std::shared_ptr<korvel::Commons::TimerSystem::TimerSystemPersistenceData> persistenceData;
};

}  // namespace korvel::Plovets::Infrastructure
