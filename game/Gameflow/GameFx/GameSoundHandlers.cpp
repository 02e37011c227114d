// The handler kinds a settings file may name.
#include "game/Gameflow/GameFx/GameSoundHandlers.h"

#include "game/Gameflow/GameFx/BgmSoundController.h"
#include "game/Gameflow/GameFx/BlockSoundHandler.h"
#include "game/Gameflow/GameFx/EnvironmentalSoundHandler.h"
#include "game/Gameflow/GameFx/MetaSoundHandler.h"
#include "game/Gameflow/GameFx/UiSoundHandler.h"
#include "game/Infrastructure/Settings/SettingSystemParameters.h"

namespace korvel::Plovets::Gameflow::GameFx {

// Maps the names of handler kinds to classes and reads the effect settings with that table. Once a
// bus holds those settings, AttachServices walks its handlers and passes on the game's services.
// LinkSettings works on the game parameters instead, joining the switches records to the effect
// settings found beside them.
korvel::Commons::Fx::SoundHandlerFactory GameSoundHandlers::Factory() {
    auto factory = korvel::Commons::Fx::SoundHandlerFactory::WithCommonHandlers();
    factory.Register<BgmSoundController>("BgmSoundController");
    factory.Register<BlockSoundHandler>("BlockSoundHandler");
    factory.Register<MetaSoundHandler>("MetaSoundHandler");
    factory.Register<UiSoundHandler>("UiSoundHandler");
    factory.Register<EnvironmentalSoundHandler>("EnvironmentalSoundHandler");
    return factory;
}

std::shared_ptr<korvel::Commons::Fx::FxSystemSettings> GameSoundHandlers::ReadSettings(
    const std::filesystem::path& file) {
    return korvel::Commons::Fx::FxSystemSettings::ReadFile(file, Factory());
}

void GameSoundHandlers::AttachServices(const korvel::Commons::Fx::FxSystem& fx,
                                       const GameFxServices& services) {
    for (const auto& handler : fx.Settings()->soundHandlers) {
        // A handler that does not implement IGameFxHandler, such as MetaSoundHandler or
        // UiSoundHandler, fails the cast and is passed over.
        if (auto* game = dynamic_cast<IGameFxHandler*>(handler.get())) {
            game->Attach(services);
        }
    }
}

void GameSoundHandlers::LinkSettings(const CoreGameplay::GameParameters& parameters,
                                     const std::filesystem::path& folder) {
    std::shared_ptr<korvel::Commons::Fx::FxSystemSettings> fx;
    // The effect settings need a pass of their own, because a switches record may come before them
    // in the entries. If several entries hold effect settings, the last one is used.
    for (const auto& entry : parameters.Entries()) {
        if (auto found = std::dynamic_pointer_cast<korvel::Commons::Fx::FxSystemSettings>(entry.value)) {
            fx = found;
        }
    }
    for (const auto& entry : parameters.Entries()) {
        if (auto switches =
                std::dynamic_pointer_cast<Infrastructure::SettingSystemParameters>(entry.value)) {
            // Both branches yield a temporary, a copy of *fx or a default-built record, which ends
            // with this statement, so a reference to the record itself must not be kept.
            switches->LinkHandler(fx ? *fx : korvel::Commons::Fx::FxSystemSettings{},
                                  (folder / "SettingSystemParameters.json").string());
        }
    }
}

}  // namespace korvel::Plovets::Gameflow::GameFx
