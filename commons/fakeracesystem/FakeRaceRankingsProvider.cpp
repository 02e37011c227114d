// Opponent progress and rankings.
#include "commons/fakeracesystem/FakeRaceRankingsProvider.h"

#include <algorithm>

namespace korvel::Commons::FakeRaceSystem {

using TimerSystem::SerializableDateTime;

namespace {
// Works out how far the opponents have got, sorts the field and decides when the race is over.
// UpdateRaceRankings hands over to UpdateAIProgresses once the race has started; that moves the
// opponents, then sorts, renumbers, notifies and saves. UpdateOutOfGameProgressions moves only the
// scheduled opponents. The field belongs to the persistence controller and is edited in place, and
// without race parameters the target counts as 0.
std::int32_t Target(const FakeRaceSpawnerParameters* parameters) {
    return parameters != nullptr ? parameters->targetCount : 0;
}
}  // namespace

// Computes progress afresh from the elapsed time instead of adding to it, so repeated calls do not
// pile up. With an interval of 60, 150 seconds elapsed and 3 failures worth 2 each, it is 2 + 6 =
// 8, capped at the target.
bool FakeRaceRankingsProvider::Schedule(RaceParticipantPersistence& participant,
                                        const FakeRaceAIProperties& ai) {
    const std::int32_t elapsed = timer_.TimeElapsedInRace();
    // An interval of 0 would divide by zero; such an opponent advances through the player's
    // failures alone.
    const std::int32_t steps = ai.advancementInterval > 0 ? elapsed / ai.advancementInterval : 0;
    const std::int32_t value =
        std::clamp(steps + persistence_.Record().playerFailCount * ai.advancementOnPlayerFailure, 0,
                   std::max(Target(current_), 0));
    if (value == participant.progress) {
        return false;
    }
    participant.progress = value;
    // Takes the time of the last full step, not of this call: 2 steps of 60 give the start plus
    // 120 seconds. The tie-break therefore does not depend on when the update runs.
    participant.progressTime = SerializableDateTime(persistence_.Record().raceStartTime.Value().AddSeconds(
        static_cast<double>(ai.advancementInterval) * steps));
    return true;
}

void FakeRaceRankingsProvider::UpdateRaceRankings(bool forceUpdate) {
    if (state_() == RaceState::NotStarted) {
        return;
    }
    UpdateAIProgresses(forceUpdate);
}

void FakeRaceRankingsProvider::UpdateAIProgresses(bool forceUpdate) {
    bool changed = false;
    // std::clamp needs an upper bound no lower than its lower one, so a negative target becomes 0.
    const std::int32_t target = std::max(Target(current_), 0);
    const std::int32_t playerProgress = persistence_.PlayerProgress();
    std::vector<RaceParticipantPersistence>& field = persistence_.Participants();
    for (RaceParticipantPersistence& participant : field) {
        if (participant.name == FakeRacePersistenceController::kPlayerName) {
            continue;
        }
        const FakeRaceAIProperties* ai = aiProvider_.GetAIById(participant.name);
        if (ai == nullptr) {
            continue;
        }
        if (ai->rubberBanding) {
            // At distance 2, a player at 5 puts the opponent at 3, and a player at 1 gives -1,
            // raised to 0.
            const std::int32_t shadow =
                std::clamp(playerProgress - ai->rubberBandingDistance, 0, target);
            if (shadow != participant.progress) {
                participant.progress = shadow;
                participant.progressTime = SerializableDateTime(clock_->LocalNow());
                changed = true;
            }
        } else {
            // Schedule stands first because || would skip the call once changed is true, leaving
            // later opponents unmoved.
            changed = Schedule(participant, *ai) || changed;
        }
    }
    // Only opponent moves set changed, so a caller that wants the player's own advance ranked
    // regardless has to force the update.
    if (!changed && !forceUpdate) {
        return;
    }
    std::stable_sort(field.begin(), field.end(),
                     [](const RaceParticipantPersistence& a, const RaceParticipantPersistence& b) {
                         if (a.progress != b.progress) {
                             return a.progress > b.progress;
                         }
                         return a.progressTime.Value().Ticks() < b.progressTime.Value().Ticks();
                     });
    for (std::size_t i = 0; i < field.size(); ++i) {
        field[i].ranking = static_cast<std::int32_t>(i);
    }
    onRankingsUpdated_();
    persistence_.Save(true);
}

void FakeRaceRankingsProvider::UpdateOutOfGameProgressions() {
    std::vector<RaceParticipantPersistence>& field = persistence_.Participants();
    for (RaceParticipantPersistence& participant : field) {
        const FakeRaceAIProperties* ai = aiProvider_.GetAIById(participant.name);
        if (participant.name != FakeRacePersistenceController::kPlayerName && ai != nullptr &&
            !ai->rubberBanding) {
            Schedule(participant, *ai);
        }
    }
    std::stable_sort(field.begin(), field.end(),
                     [](const RaceParticipantPersistence& a, const RaceParticipantPersistence& b) {
                         return a.progress > b.progress;
                     });
    persistence_.Save(true);
    onRankingsUpdated_();
}

std::int32_t FakeRaceRankingsProvider::RewardedPlaces() const {
    return current_ != nullptr
               ? static_cast<std::int32_t>(current_->rewardData.participantRewards.size())
               : 0;
}

bool FakeRaceRankingsProvider::IsRaceEnded() const {
    const std::int32_t target = Target(current_);
    // PlayerProgress gives 0 without a player, which would meet a target of 0, hence the separate
    // check.
    if (persistence_.Player() != nullptr && persistence_.PlayerProgress() >= target) {
        return true;
    }
    // With 3 rewarded places, the third opponent at the target ends the race even if the player is
    // still short of it.
    std::int32_t finished = 0;
    for (const RaceParticipantPersistence& participant : persistence_.Record().participantPersistenceData) {
        if (participant.name != FakeRacePersistenceController::kPlayerName &&
            participant.progress >= target) {
            ++finished;
        }
    }
    // Without rewarded places the race still needs one finisher.
    return finished >= std::max(RewardedPlaces(), 1);
}

}  // namespace korvel::Commons::FakeRaceSystem
