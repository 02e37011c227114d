// Settings record of the remote-configuration service wrapper: where the
// values come from. Both empty (the default) means the shipped values are
// all there is.
#pragma once

#include <string>

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::RemoteConfig {

class RemoteConfigSourceParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.commons.remoteconfig.RemoteSystem.RemoteConfigSourceParameters";

    // A JSON object of key/value pairs on this machine.
    std::string ValuesFile;
    // An https:// address answering with such an object.
    std::string Url;
    double TimeoutSeconds = 20.0;

    template <class V>
    void Fields(V& v) {
        v("ValuesFile", ValuesFile);
        v("Url", Url);
        v("TimeoutSeconds", TimeoutSeconds);
    }
};

}  // namespace korvel::Commons::RemoteConfig
