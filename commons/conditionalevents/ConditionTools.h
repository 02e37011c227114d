// Helpers for threshold queries.
#pragma once

#include <cmath>

#include "commons/conditionalevents/GameEventTypes.h"

namespace korvel::Commons::ConditionalEvents {

class ConditionTools {
public:
    ConditionTools() = delete;

    // How far v1 has come from initialValue towards the threshold v2, 0 to 1;
    // the threshold is first moved one step past itself in the comparer's
    // direction, so reaching it is not yet enough for Greater or Lesser.
    static float GetRatio(int initialValue, int v1, int v2, ComparerType comparer) {
        if (comparer == ComparerType::Greater) {
            v2 += 1;
        } else if (comparer == ComparerType::Lesser) {
            v2 -= 1;
        }
        if (initialValue == v2) {
            return 1.0F;
        }
        return 1.0F - std::fabs(static_cast<float>(v1) - static_cast<float>(v2)) /
                          std::fabs(static_cast<float>(initialValue) - static_cast<float>(v2));
    }
};

}  // namespace korvel::Commons::ConditionalEvents
