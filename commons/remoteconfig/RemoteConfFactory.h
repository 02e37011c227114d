// The closed table of remote-configuration providers, by full type name.
// Providers are built over the one remote-configuration service, so every
// provider sees the same values.
#pragma once

#include <memory>
#include <string>

#include "commons/remoteconfig/IRemoteConfigProvider.h"
#include "commons/remoteconfig/RemoteConfigService.h"

namespace korvel::Commons::RemoteConfig {

class RemoteConfFactory {
public:
    explicit RemoteConfFactory(std::shared_ptr<RemoteConfigService> service)
        : service_(std::move(service)) {}

    // An unknown name throws ArgumentException "[RemoteConfFactory] Error:
    // PROVIDER_SYSTEM_TYPE_NAME is invalid.".
    [[nodiscard]] std::shared_ptr<IRemoteConfigProvider> CreateRemoteProvider(
        const std::string& providerFullTypeName) const;
    [[nodiscard]] const std::shared_ptr<RemoteConfigService>& Service() const { return service_; }

private:
    std::shared_ptr<RemoteConfigService> service_;
};

}  // namespace korvel::Commons::RemoteConfig
