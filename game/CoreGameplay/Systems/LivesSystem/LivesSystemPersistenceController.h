// Keeps the saved lives record for the whole run: loads it once (or makes the first-run
// record), and puts it back and asks for a save after every change.
#pragma once

#include <cstdint>
#include <memory>

#include "commons/Persistence/Persistence.h"
#include "game/CoreGameplay/Systems/LivesSystem/PlayerLivesPersistenceData.h"

namespace korvel::Commons::Support {
class IRealTimeProvider;
}

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

class LivesSystemPersistenceController {
public:
    static constexpr std::int32_t PersistenceKey = 17;
    // How far back a first run puts the last infinite period, so none is running.
    static constexpr int FirstRunInfiniteStartDaysBack = 99;

    // Loads the record, or stores the first-run record (full lives, refill period from now,
    // no infinite period), and saves.
    LivesSystemPersistenceController(korvel::Commons::Persistence& store, int maxLives,
                                     const korvel::Commons::Support::IRealTimeProvider& clock);
    LivesSystemPersistenceController(const LivesSystemPersistenceController&) = delete;
    LivesSystemPersistenceController& operator=(const LivesSystemPersistenceController&) = delete;

    PlayerLivesPersistenceData& Data() { return *data_; }
    const PlayerLivesPersistenceData& Data() const { return *data_; }
    void Save();

private:
    korvel::Commons::Persistence& store_;
    std::shared_ptr<PlayerLivesPersistenceData> data_;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
