// Loading and saving the lives record.
#include "game/CoreGameplay/Systems/LivesSystem/LivesSystemPersistenceController.h"

#include <algorithm>

#include "commons/support/IRealTimeProvider.h"

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

using korvel::Commons::TimerSystem::SerializableDateTime;

LivesSystemPersistenceController::LivesSystemPersistenceController(
    korvel::Commons::Persistence& store, int maxLives,
    const korvel::Commons::Support::IRealTimeProvider& clock)
    : store_(store) {
    auto firstRun = std::make_shared<PlayerLivesPersistenceData>();
    firstRun->Lives = maxLives;
    firstRun->TimerStartTime = SerializableDateTime(clock.UTCNow());
    firstRun->InfiniteLivesTimerStartTime =
        SerializableDateTime(clock.UTCToday().AddSeconds(-86400.0 * FirstRunInfiniteStartDaysBack));
    firstRun->InfiniteLivesDuration = 0;
    // Something else under the key is set aside and the lives start afresh; a
    // null starts afresh too.
    data_ = store_.GetCheckedData(PersistenceKey, firstRun);
    // A count outside the stock (a hand-edited file, a smaller stock in new settings) is
    // brought back into it.
    data_->Lives = std::clamp(data_->Lives, 0, std::max(0, maxLives));
    Save();
}

void LivesSystemPersistenceController::Save() {
    store_.SetData(PersistenceKey, data_);
    store_.Save();
}

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
