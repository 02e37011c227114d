// What the race panel shows; the part of the race's state is filled
// (not started, ongoing or finished), the others are left empty.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "commons/fakeracesystem/FakeRaceRewardData.h"
#include "commons/fakeracesystem/RaceParticipantUIData.h"

namespace korvel::Commons::FakeRaceSystem {

struct FakeRaceUIData {
    struct NotStartedData {
        std::int32_t raceDuration = 0;
        std::int32_t targetCount = 0;
        FakeRaceRewardData rewardData;
    };
    struct OnGoingData {
        std::int32_t remainingTime = 0;
        std::int32_t targetCount = 0;
        std::vector<RaceParticipantUIData> rankings;
        FakeRaceRewardData rewardPool;
    };
    struct FinishedData {
        bool isSuccess = false;
        std::int32_t playerRank = 0;
        std::optional<FakeRaceRewardDatum> playerRewards;
    };

    std::optional<NotStartedData> notStartedData;
    std::optional<OnGoingData> onGoingData;
    std::optional<FinishedData> finishedData;
};

}  // namespace korvel::Commons::FakeRaceSystem
