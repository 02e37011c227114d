// Stand-in for the player's sound, music and haptic switches: all on.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Infrastructure/Settings/ISettingsHolder.h"
#include "game/Infrastructure/Settings/SettingSystemParameters.h"
namespace korvel::Plovets::Infrastructure {

class SettingSystem final : public ISettingsHolder {
public:
    // Any record other than a SettingSystemParameters leaves the system without settings.
    static std::shared_ptr<SettingSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
        auto system = std::make_shared<SettingSystem>();
        system->parameters_ = std::dynamic_pointer_cast<SettingSystemParameters>(record);
        return system;
    }
    SettingSystem() = default;
    SettingSystem(const SettingSystem&) = delete;
    SettingSystem& operator=(const SettingSystem&) = delete;
    bool IsOn(int) const override { return true; }

private:
    std::shared_ptr<SettingSystemParameters> parameters_;
};

}  // namespace korvel::Plovets::Infrastructure
