// Settings record of the store review: the first level number that asks,
// the levels between later asks and the last level number that may ask.
#pragma once

#include <cstdint>

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Plovets::Infrastructure {

class StoreReviewSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Plovets.Infrastructure.StoreReviewSystemParameters";
    static constexpr const char* RemoteClassKey = "Utility";

    std::int32_t minLevelToRequest = 10;  // "RateUsPrompt.MinLevelAllowedToDisplay"
    std::int32_t intervalToRequest = 50;  // "RateUsPrompt.RepeatCycle"
    std::int32_t maxLevelToRequest = 160; // "RateUsPrompt.MaxLevelAllowedToDisplay"

    template <class V>
    void Fields(V& v) {
        v("minLevelToRequest", minLevelToRequest);
        v("intervalToRequest", intervalToRequest);
        v("maxLevelToRequest", maxLevelToRequest);
    }
};

}  // namespace korvel::Plovets::Infrastructure
