// Provider look-up by full type name.
#include "commons/remoteconfig/RemoteConfFactory.h"

#include <functional>
#include <map>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/remoteconfig/TovikRemoteConfig.h"

namespace korvel::Commons::RemoteConfig {

// Finds a provider's maker by its exact full type name and builds a new provider over the shared
// service. Nothing is cached, so two calls with one name give two objects.
std::shared_ptr<IRemoteConfigProvider> RemoteConfFactory::CreateRemoteProvider(
    const std::string& providerFullTypeName) const {
    using Maker = std::function<std::shared_ptr<IRemoteConfigProvider>(
        const std::shared_ptr<RemoteConfigService>&)>;
    // Built once, at the first call, and shared by all factories, which is why a maker receives
    // the service as an argument and captures none.
    static const std::map<std::string, Maker, std::less<>> providers{
        {TovikRemoteConfig::FullTypeName,
         [](const std::shared_ptr<RemoteConfigService>& service) {
             return std::make_shared<TovikRemoteConfig>(service);
         }},
    };
    auto found = providers.find(providerFullTypeName);
    if (found == providers.end()) {
        throw ArgumentException("[RemoteConfFactory] Error: PROVIDER_SYSTEM_TYPE_NAME is invalid.",
                                "providerFullTypeName");
    }
    return found->second(service_);
}

}  // namespace korvel::Commons::RemoteConfig
