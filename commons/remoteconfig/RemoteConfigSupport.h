// Registers the remote-configuration wrapper in the support registry's
// table, over one remote-configuration service.
#pragma once

#include <memory>

#include "commons/remoteconfig/RemoteConfFactory.h"
#include "commons/support/SupportSystemFactory.h"
#include "engine/services/IHttpService.h"

namespace korvel::Commons::RemoteConfig {

struct RemoteConfigSupport {
    static void Register(Support::SupportSystemFactory& factory,
                         std::shared_ptr<engine::IHttpService> http);
};

}  // namespace korvel::Commons::RemoteConfig
