// Settings record of the rewarded videos. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::Monetization {

class RVSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.Monetization.RVSystemParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Commons::Monetization
