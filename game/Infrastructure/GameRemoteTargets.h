// The game's settings records whose fields remote values may set, with
// their class and field keys. Only the records and fields listed here can
// change; a new remote key needs an entry here.
#pragma once

#include <memory>

#include "commons/remoteconfig/RemoteTargetTable.h"

namespace korvel::Plovets::Infrastructure {

struct GameRemoteTargets {
    [[nodiscard]] static std::shared_ptr<const korvel::Commons::RemoteConfig::RemoteTargetTable>
    Create();
};

}  // namespace korvel::Plovets::Infrastructure
