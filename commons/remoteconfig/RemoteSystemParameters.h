// Settings record of the remote parameters. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::RemoteConfig {

class RemoteSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.RemoteConfig.RemoteSystemParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Commons::RemoteConfig
