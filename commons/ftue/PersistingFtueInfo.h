// The saved entry of a started flow.
#pragma once

#include <cstdint>
#include <string>

namespace korvel::Commons::Ftue {

struct PersistingFtueInfo {
    static constexpr const char* TypeName = "korvel.commons.ftue.Data.PersistingFtueInfo";

    std::string completionRewardId;
    std::int32_t completionRewardAmount = 0;
    std::string id;
    // Date-times in their 64-bit binary form (ticks, kind in the top bits).
    std::int64_t activationTimeBinary = 0;
    std::string persistingEventData;
    std::int32_t currentStep = 0;
    std::int64_t completionTimeBinary = 0;
    std::int64_t startTimeBinary = 0;
    bool isResumable = false;

    template <class V>
    void Fields(V& v) {
        v("completionRewardId", completionRewardId);
        v("completionRewardAmount", completionRewardAmount);
        v("id", id);
        v("activationTimeBinary", activationTimeBinary);
        v("persistingEventData", persistingEventData);
        v("currentStep", currentStep);
        v("completionTimeBinary", completionTimeBinary);
        v("startTimeBinary", startTimeBinary);
        v("isResumable", isResumable);
    }
};

}  // namespace korvel::Commons::Ftue
