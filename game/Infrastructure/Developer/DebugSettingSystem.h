// Stand-in for the live-tunable developer values; none is tunable yet.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Infrastructure/Developer/DebugSettingSystemParameters.h"

namespace korvel::Plovets::Infrastructure {

class DebugSettingSystem final {
public:
    // Any record other than a DebugSettingSystemParameters leaves the system without settings.
    static std::shared_ptr<DebugSettingSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
        auto system = std::make_shared<DebugSettingSystem>();
        system->parameters_ = std::dynamic_pointer_cast<DebugSettingSystemParameters>(record);
        return system;
    }
    DebugSettingSystem() = default;
    DebugSettingSystem(const DebugSettingSystem&) = delete;
    DebugSettingSystem& operator=(const DebugSettingSystem&) = delete;

private:
    std::shared_ptr<DebugSettingSystemParameters> parameters_;
};

}  // namespace korvel::Plovets::Infrastructure
