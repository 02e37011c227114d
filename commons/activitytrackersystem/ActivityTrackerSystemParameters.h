// Settings record of the activity tracker. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::ActivityTrackerSystem {

class ActivityTrackerSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.ActivityTrackerSystem.ActivityTrackerSystemParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Commons::ActivityTrackerSystem
