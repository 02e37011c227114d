// Settings record of the effect bus: the sound handlers it starts, in
// order. In the file each handler is an object whose "type" names its kind
// in the handler table, beside its fields.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/fx/SoundHandlerBase.h"
#include "commons/fx/SoundHandlerFactory.h"

namespace korvel::Commons::Fx {

class FxSystemSettings final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.Fx.FxSystemSettings";

    std::vector<std::shared_ptr<SoundHandlerBase>> soundHandlers;

    // Throws engine::SettingsError naming the file and the field at fault.
    static std::shared_ptr<FxSystemSettings> ReadFile(const std::filesystem::path& file,
                                                      const SoundHandlerFactory& handlers);
    // The handler listed under name, or null.
    [[nodiscard]] std::shared_ptr<SoundHandlerBase> Find(const std::string& name) const;
};

}  // namespace korvel::Commons::Fx
