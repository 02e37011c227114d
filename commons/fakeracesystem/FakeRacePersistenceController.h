// The race's saved record: per-template counters, the field of the running
// race, and the steps that change them (start, progress, failures, end,
// finalising), each saved through the persistence provider.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commons/fakeracesystem/FakeRaceAIProperties.h"
#include "commons/fakeracesystem/FakeRacePersistenceData.h"
#include "commons/fakeracesystem/FakeRaceSpawnerParameters.h"
#include "commons/fakeracesystem/FakeRaceSystemParameters.h"
#include "commons/fakeracesystem/IFakeRacePersistenceProvider.h"
#include "commons/fakeracesystem/IFakeRaceUIController.h"
#include "commons/support/IRealTimeProvider.h"

namespace korvel::Commons::FakeRaceSystem {

// Gives the race code access to one shared record of counters, flags and participants. The
// provider loads and saves it, the clock supplies the times, and the UI controller, if set,
// supplies opponent icons. DeserializePersistence belongs before StartNewRace, because counters
// are created only there. The non-const accessors expose the record itself, so a change made
// through them has to be followed by Save.
class FakeRacePersistenceController {
public:
    // Marks the player's entry in the field. Look-ups compare names with it, so no opponent may
    // have it as its aiName.
    static constexpr const char* kPlayerName = "Player";
    static constexpr const char* kPlayerUiName = "You";

    FakeRacePersistenceController(const FakeRaceSystemParameters& parameters,
                                  std::shared_ptr<IFakeRacePersistenceProvider> provider,
                                  std::shared_ptr<const Support::IRealTimeProvider> clock);

    // Optional, but has to come before StartNewRace for its icons to be used.
    void SetUIController(std::shared_ptr<IFakeRaceUIController> uiController) {
        uiController_ = std::move(uiController);
    }
    // Takes the record and adds a zero record for every template without one.
    void DeserializePersistence();
    void StartNewRace(const FakeRaceSpawnerParameters& raceParameters,
                      const std::vector<FakeRaceAIProperties>& aiGroup);
    void IncrementPlayerProgress(std::int32_t targetProgress);
    void IncrementPlayerFailCount();
    void RaceEndedOutOfGame();
    void FinalizeRace(bool success);
    void Save(bool writeFile);

    std::int32_t GetTotalRaceCount() const;
    std::int32_t GetSuccessfulRaceCount() const;
    std::int32_t TodayRaceCount(const std::string& raceId) const;
    std::int32_t PlayerProgress() const;
    // The player's 0-based place; -1 without a race field.
    std::int32_t PlayerRank() const;
    bool HasActiveRace() const { return record_->raceActive; }
    bool HasRaceEnded() const { return record_->raceEnded; }

    // The reference must not be kept across DeserializePersistence, which may replace the record.
    FakeRacePersistenceData& Record() { return *record_; }
    const FakeRacePersistenceData& Record() const { return *record_; }
    std::vector<RaceParticipantPersistence>& Participants() { return record_->participantPersistenceData; }
    // Null when the field has no player entry. The pointer is to a vector element: starting or
    // finalising a race invalidates it, and a new ranking can leave it on another participant.
    RaceParticipantPersistence* Player();
    const RaceParticipantPersistence* Player() const;

private:
    RaceSpecificPersistenceData* TemplateRecord(const std::string& raceTemplateId);
    const RaceSpecificPersistenceData* TemplateRecord(const std::string& raceTemplateId) const;

    // Held by reference, so the parameters must outlive this object.
    const FakeRaceSystemParameters& parameters_;
    std::shared_ptr<IFakeRacePersistenceProvider> provider_;
    std::shared_ptr<const Support::IRealTimeProvider> clock_;
    std::shared_ptr<IFakeRaceUIController> uiController_;
    std::shared_ptr<FakeRacePersistenceData> record_;
};

}  // namespace korvel::Commons::FakeRaceSystem
