// One race template: its id, length, admission, target and rewards
// (the fields the logic does not use are kept as the settings give them).
#pragma once

#include <cstdint>
#include <string>
#include "commons/fakeracesystem/FakeRaceRewardData.h"

namespace korvel::Commons::FakeRaceSystem {

// Carries the numbers that price, time and reward a race, read by FakeRaceSystem and its timer.
// Both keep plain pointers to the chosen record instead of copies, so it must stay in place while
// they use it.
struct FakeRaceSpawnerParameters {
    static constexpr const char* TypeName = "korvel.Commons.FakeRaceSystem.FakeRaceSpawnerParameters";

    std::string name;
    // In seconds; the timer subtracts elapsed seconds from it after a restart.
    std::int32_t duration = 0;
    bool isRepeatable = false;
    std::int32_t cooldown = 0;
    std::string costType;
    // Charged while the day's count for this race is 0; admissionCost applies after that.
    std::int32_t firstAdmissionCostPerDay = 0;
    std::int32_t admissionCost = 0;
    std::string objectiveType;
    // Initialize refuses an initial race whose target is below 1.
    std::int32_t targetCount = 0;
    bool isFailAllowed = false;
    std::int32_t stageCount = 0;
    std::int32_t stageTargetIncrement = 0;
    std::int32_t stageEliminatedParticipantCount = 0;
    FakeRaceRewardData rewardData;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("duration", duration);
        v("isRepeatable", isRepeatable);
        v("cooldown", cooldown);
        v("costType", costType);
        v("firstAdmissionCostPerDay", firstAdmissionCostPerDay);
        v("admissionCost", admissionCost);
        v("objectiveType", objectiveType);
        v("targetCount", targetCount);
        v("isFailAllowed", isFailAllowed);
        v("stageCount", stageCount);
        v("stageTargetIncrement", stageTargetIncrement);
        v("stageEliminatedParticipantCount", stageEliminatedParticipantCount);
        v("rewardData", rewardData);
    }
};

}  // namespace korvel::Commons::FakeRaceSystem
