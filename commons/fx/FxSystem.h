// Stand-in for the effect bus: created from its settings and given the
// audio system at start-up; no effect listens yet.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/audio/IAudioSystem.h"
#include "commons/fx/FxSystemSettings.h"

namespace korvel::Commons::Fx {

class FxSystem final {
public:
    static std::shared_ptr<FxSystem> Create(const std::shared_ptr<ISystemParameters>& record) {
        auto system = std::make_shared<FxSystem>();
        system->settings_ = std::dynamic_pointer_cast<FxSystemSettings>(record);
        return system;
    }
    FxSystem() = default;
    FxSystem(const FxSystem&) = delete;
    FxSystem& operator=(const FxSystem&) = delete;

    void Initialize(std::shared_ptr<Audio::IAudioSystem> audioSystem) {
        audioSystem_ = std::move(audioSystem);
    }

private:
    std::shared_ptr<FxSystemSettings> settings_;
    std::shared_ptr<Audio::IAudioSystem> audioSystem_;
};

}  // namespace korvel::Commons::Fx
