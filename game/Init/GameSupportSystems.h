// The wrapper table of the game: the foundation's wrappers and the desktop
// stand-ins of the outside services that start-up asks the registry for.
#pragma once

#include <memory>
#include <optional>

#include "commons/support/SupportSystemFactory.h"
#include "engine/services/PlatformServices.h"

namespace korvel::Plovets::Init {

class GameSupportSystems {
public:
    GameSupportSystems() = delete;

    // consentAnsweredBeforehand: the consent answer that stands in for a
    // question never answered (scripted runs); unset, the player is asked.
    static std::shared_ptr<korvel::Commons::Support::SupportSystemFactory> Create(
        const engine::PlatformServices& services,
        std::optional<bool> consentAnsweredBeforehand = std::nullopt);
};

}  // namespace korvel::Plovets::Init
