// The wrapper table of the game: the foundation's wrappers and the desktop
// stand-ins of the outside services that start-up asks the registry for.
#pragma once

#include <memory>

#include "commons/support/SupportSystemFactory.h"
#include "engine/services/PlatformServices.h"

namespace korvel::Plovets::Init {

class GameSupportSystems {
public:
    GameSupportSystems() = delete;

    static std::shared_ptr<korvel::Commons::Support::SupportSystemFactory> Create(
        const engine::PlatformServices& services);
};

}  // namespace korvel::Plovets::Init
