// One sound a handler plays whenever one effect id is raised.
#pragma once

#include <cstdint>
#include <string>

#include "commons/fx/ClipIdHolder.h"

namespace korvel::Commons::Fx {

// An effect id and the name it is shown by.
struct EventTypeHolder {
    std::int32_t value = 0;
    std::string name;

    template <class V>
    void Fields(V& v) {
        v("value", value);
        v("name", name);
    }
};

struct OneShotSoundEventLink {
    ClipIdHolder clipId;
    EventTypeHolder event;

    template <class V>
    void Fields(V& v) {
        v("clipId", clipId);
        v("event", event);
    }
};

}  // namespace korvel::Commons::Fx
