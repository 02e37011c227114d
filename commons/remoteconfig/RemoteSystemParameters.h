// Settings record of the remote parameters: which provider reads the remote
// values and which settings records (by system-parameter id) they may set.
#pragma once

#include <string>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::RemoteConfig {

class RemoteSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.RemoteConfig.RemoteSystemParameters";

    bool IsDebugging = false;
    std::string RemoteProviderTypeName =
        "korvel.commons.remoteconfig.RemoteSystem.Providers.TovikRemoteConfig";
    std::vector<int> parameterObjectsToUpdate;

    template <class V>
    void Fields(V& v) {
        v("IsDebugging", IsDebugging);
        v("RemoteProviderTypeName", RemoteProviderTypeName);
        v("parameterObjectsToUpdate", parameterObjectsToUpdate);
    }
};

}  // namespace korvel::Commons::RemoteConfig
