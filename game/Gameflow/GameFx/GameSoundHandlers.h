// The game's table of sound handler kinds, and the reading of the effect
// bus's settings file with it.
#pragma once

#include <filesystem>
#include <memory>

#include "commons/fx/FxSystem.h"
#include "commons/fx/FxSystemSettings.h"
#include "commons/fx/SoundHandlerFactory.h"
#include "game/CoreGameplay/GameParameters.h"
#include "game/Gameflow/GameFx/GameFxServices.h"

namespace korvel::Plovets::Gameflow::GameFx {

class GameSoundHandlers {
public:
    GameSoundHandlers() = delete;
    // The commons' kinds and the game's.
    static korvel::Commons::Fx::SoundHandlerFactory Factory();
    static std::shared_ptr<korvel::Commons::Fx::FxSystemSettings> ReadSettings(
        const std::filesystem::path& file);
    // Hands the game's services to every handler of the bus that needs them.
    static void AttachServices(const korvel::Commons::Fx::FxSystem& fx,
                               const GameFxServices& services);
    // Hands the switches record the sound-control handler it names among the
    // effect settings' handlers; folder names the files in errors.
    static void LinkSettings(const CoreGameplay::GameParameters& parameters,
                             const std::filesystem::path& folder);
};

}  // namespace korvel::Plovets::Gameflow::GameFx
