// Stand-in for the remote parameters: no remote value is bound yet, so applying them changes
// nothing.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/remoteconfig/RemoteSystemParameters.h"

namespace korvel::Commons::RemoteConfig {

class RemoteParameterSystem final {
public:
    // Any record other than a RemoteSystemParameters leaves the system without settings.
    static std::shared_ptr<RemoteParameterSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
        auto system = std::make_shared<RemoteParameterSystem>();
        system->parameters_ = std::dynamic_pointer_cast<RemoteSystemParameters>(record);
        return system;
    }
    RemoteParameterSystem() = default;
    RemoteParameterSystem(const RemoteParameterSystem&) = delete;
    RemoteParameterSystem& operator=(const RemoteParameterSystem&) = delete;
    void ApplyRemoteValues() {}

private:
    std::shared_ptr<RemoteSystemParameters> parameters_;
};

}  // namespace korvel::Commons::RemoteConfig
