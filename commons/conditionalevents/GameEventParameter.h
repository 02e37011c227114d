// An authored event: its id and class, the condition text that fires it and
// how often it may fire.
#pragma once

#include <cstdint>
#include <string>

#include "commons/conditionalevents/GameEventTypes.h"

namespace korvel::Commons::ConditionalEvents {

struct GameEventParameter {
    std::string issuedId;
    std::string condition;
    EventTriggerType triggerType = EventTriggerType::Single;
    std::string resetDomain;
    std::int32_t multiTriggerCount = 1;
    std::string issuedClass;
    std::string eventInfo;

    template <class V>
    void Fields(V& v) {
        v("issuedId", issuedId);
        v("condition", condition);
        v("triggerType", triggerType);
        v("resetDomain", resetDomain);
        v("multiTriggerCount", multiTriggerCount);
        v("issuedClass", issuedClass);
        v("eventInfo", eventInfo);
    }
};

}  // namespace korvel::Commons::ConditionalEvents
