// The saved race: the current or last race, its field in ranking order,
// and the counters of every template.
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "commons/fakeracesystem/RaceParticipantPersistence.h"
#include "commons/fakeracesystem/RaceSpecificPersistenceData.h"
#include "commons/timersystem/SerializableDateTime.h"

namespace korvel::Commons::FakeRaceSystem {

// Plain data that the persistence controller fills and the rankings code reorders, with Fields
// passing each member to a visitor under its key.
struct FakeRacePersistenceData {
    static constexpr const char* TypeName = "korvel.Commons.FakeRaceSystem.FakeRacePersistenceData";

    std::string selectedRaceId;
    TimerSystem::SerializableDateTime raceStartTime;
    bool raceActive = false;
    // Can be true while raceActive still is: RaceEndedOutOfGame sets it, and FinalizeRace clears
    // both.
    bool raceEnded = false;
    bool lastRaceWasSuccess = false;
    // Failures in the current race, reset by StartNewRace. Each one moves scheduled opponents on
    // by their advancementOnPlayerFailure.
    std::int32_t playerFailCount = 0;
    std::vector<RaceSpecificPersistenceData> raceSpecificPersistenceData;
    // FinalizeRace empties this list, so its entries last only from a start to the finalising.
    std::vector<RaceParticipantPersistence> participantPersistenceData;

    template <class V>
    void Fields(V& v) {
        v("selectedRaceId", selectedRaceId);
        v("raceStartTime", raceStartTime);
        v("raceActive", raceActive);
        v("raceEnded", raceEnded);
        v("lastRaceWasSuccess", lastRaceWasSuccess);
        v("playerFailCount", playerFailCount);
        v("raceSpecificPersistenceData", raceSpecificPersistenceData);
        v("participantPersistenceData", participantPersistenceData);
    }
};

}  // namespace korvel::Commons::FakeRaceSystem
