// Settings record of the tutorial engine. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::Ftue {

class FtueSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.Ftue.FtueSystemParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Commons::Ftue
