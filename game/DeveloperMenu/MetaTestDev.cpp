// The meta-scene test hooks' log lines.
#include "game/DeveloperMenu/MetaTestDev.h"

#include "engine/core/Debug.h"

namespace korvel::Plovets::DeveloperMenu {

void MetaTestDev::OnLoadDone() const {
    engine::Debug::Log("Meta load done.");
}

void MetaTestDev::OnUnloadDone() const {
    engine::Debug::Log("Meta unload done");
}

}  // namespace korvel::Plovets::DeveloperMenu
