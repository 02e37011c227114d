// Moves the opponents (on their schedule, or shadowing the player) and
// ranks the field: most progress first, then whoever reached it earlier.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "commons/fakeracesystem/FakeRaceAIProvider.h"
#include "commons/fakeracesystem/FakeRacePersistenceController.h"
#include "commons/fakeracesystem/FakeRaceSpawnerParameters.h"
#include "commons/fakeracesystem/FakeRaceTimerController.h"
#include "commons/fakeracesystem/RaceState.h"
#include "commons/support/IRealTimeProvider.h"

namespace korvel::Commons::FakeRaceSystem {

class FakeRaceRankingsProvider {
public:
    FakeRaceRankingsProvider(std::shared_ptr<const Support::IRealTimeProvider> clock,
                             const FakeRaceTimerController& timer,
                             FakeRacePersistenceController& persistence,
                             const FakeRaceAIProvider& aiProvider,
                             std::function<RaceState()> state,
                             std::function<void()> onRankingsUpdated)
        : clock_(std::move(clock)),
          timer_(timer),
          persistence_(persistence),
          aiProvider_(aiProvider),
          state_(std::move(state)),
          onRankingsUpdated_(std::move(onRankingsUpdated)) {}

    void SetUpRaceParameters(const FakeRaceSpawnerParameters* raceParameters) {
        current_ = raceParameters;
    }
    // Skipped while the race has not started.
    void UpdateRaceRankings(bool forceUpdate);
    void UpdateAIProgresses(bool forceUpdate);
    // Scheduled opponents where the restored remaining time puts them.
    void UpdateOutOfGameProgressions();
    // The player reached the target, or as many opponents as there are
    // rewarded places did (at least one).
    bool IsRaceEnded() const;
    std::int32_t PlayerRank() const { return persistence_.PlayerRank(); }
    std::int32_t RewardedPlaces() const;

private:
    // The scheduled progress and when it was reached; false when unchanged.
    bool Schedule(RaceParticipantPersistence& participant, const FakeRaceAIProperties& ai);

    std::shared_ptr<const Support::IRealTimeProvider> clock_;
    const FakeRaceTimerController& timer_;
    FakeRacePersistenceController& persistence_;
    const FakeRaceAIProvider& aiProvider_;
    std::function<RaceState()> state_;
    std::function<void()> onRankingsUpdated_;
    const FakeRaceSpawnerParameters* current_ = nullptr;
};

}  // namespace korvel::Commons::FakeRaceSystem
