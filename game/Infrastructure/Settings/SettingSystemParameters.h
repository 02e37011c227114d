// Settings record of the player's switches: it names the effect bus's
// sound-control handler, which keeps the sound and music switches; the
// start-up links that very handler in once every record is read.
#pragma once

#include <memory>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/fx/FxSystemSettings.h"
#include "commons/fx/SoundControlHandler.h"

namespace korvel::Plovets::Infrastructure {

class SettingSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Plovets.Infrastructure.SettingSystemParameters";

    // The name of a SoundControlHandler in the effect bus's settings.
    std::string soundControlHandler;
    // Run time: the linked handler.
    std::shared_ptr<korvel::Commons::Fx::SoundControlHandler> SoundControlHandler;

    template <class V>
    void Fields(V& v) {
        v("soundControlHandler", soundControlHandler);
    }

    // Finds the named handler; throws engine::SettingsError naming source
    // and the field when there is none of that name and kind.
    void LinkHandler(const korvel::Commons::Fx::FxSystemSettings& fxSettings,
                     const std::string& source);
};

}  // namespace korvel::Plovets::Infrastructure
