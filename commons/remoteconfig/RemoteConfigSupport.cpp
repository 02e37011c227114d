// Table entry of the remote-configuration wrapper.
#include "commons/remoteconfig/RemoteConfigSupport.h"

#include "commons/remoteconfig/RemoteConfigSourceParameters.h"
#include "commons/remoteconfig/RemoteConfigSystem.h"
#include "commons/support/SupportRecordReader.h"

namespace korvel::Commons::RemoteConfig {

// Builds one provider factory over one service at registration, and the captured pointer keeps
// both alive as long as the table entry. Each wrapper made from the entry is new, but all of them
// configure and read that same service.
void RemoteConfigSupport::Register(Support::SupportSystemFactory& factory,
                                   std::shared_ptr<engine::IHttpService> http) {
    auto confFactory =
        std::make_shared<RemoteConfFactory>(std::make_shared<RemoteConfigService>(std::move(http)));
    factory.Register(
        RemoteConfigSystem::FullTypeName, "",
        [confFactory] { return std::make_shared<RemoteConfigSystem>(confFactory); },
        Support::SupportRecordReader<RemoteConfigSourceParameters>());
}

}  // namespace korvel::Commons::RemoteConfig
