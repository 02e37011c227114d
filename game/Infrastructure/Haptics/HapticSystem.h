// Stand-in for the haptic queue: requests are taken and not played yet, so
// the per-frame step has nothing to play.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Infrastructure/Haptics/HapticFeedbackType.h"
#include "game/Infrastructure/Haptics/HapticSystemParameters.h"
#include "game/Infrastructure/Settings/ISettingsHolder.h"

namespace korvel::Plovets::Infrastructure {

class HapticSystem {
public:
    static std::shared_ptr<HapticSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
        std::shared_ptr<const ISettingsHolder> settingsHolder) {
        auto system = std::make_shared<HapticSystem>();
        system->parameters_ = std::dynamic_pointer_cast<HapticSystemParameters>(record);
        system->settingsHolder_ = std::move(settingsHolder);
        return system;
    }
    HapticSystem() = default;
    virtual ~HapticSystem() = default;
    HapticSystem(const HapticSystem&) = delete;
    HapticSystem& operator=(const HapticSystem&) = delete;

    // The one entry through which the game asks for a haptic.
    virtual void Trigger(HapticFeedbackType) {}
    void Update() {}

private:
    std::shared_ptr<HapticSystemParameters> parameters_;
    std::shared_ptr<const ISettingsHolder> settingsHolder_;
};

}  // namespace korvel::Plovets::Infrastructure
