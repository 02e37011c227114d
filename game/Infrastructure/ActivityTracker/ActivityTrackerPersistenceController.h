// Keeps the activity record in the save store under the activity key.
#pragma once

#include <memory>

#include "commons/Persistence/Persistence.h"
#include "commons/activitytrackersystem/IActivityTrackerSystemPersistenceProvider.h"

namespace korvel::Plovets::Infrastructure {

class ActivityTrackerPersistenceController final
    : public korvel::Commons::ActivityTrackerSystem::IActivityTrackerSystemPersistenceProvider {
public:
    explicit ActivityTrackerPersistenceController(korvel::Commons::Persistence& store)
        : store_(store) {}
    ActivityTrackerPersistenceController(const ActivityTrackerPersistenceController&) = delete;
    ActivityTrackerPersistenceController& operator=(const ActivityTrackerPersistenceController&) =
        delete;

    // A first start stores 0 days, today as the last start and a zero-length session that
    // counts as reported.
    void Initialize(const engine::DateTime& utcNow, const engine::DateTime& utcToday) override;
    // Throws std::logic_error before Initialize.
    [[nodiscard]] korvel::Commons::ActivityTrackerSystem::Data::ActivityTrackerPersistenceData&
    ActivityPersistence() override;
    void RequestSave(bool writeFile) override;

private:
    korvel::Commons::Persistence& store_;
    std::shared_ptr<korvel::Commons::ActivityTrackerSystem::Data::ActivityTrackerPersistenceData>
        record_;
};

}  // namespace korvel::Plovets::Infrastructure
