// Stand-in for the developer system: so far no device is a test device.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Infrastructure/Developer/DeveloperSystemParameters.h"

namespace korvel::Plovets::Infrastructure {

class DeveloperSystem final {
public:
    // Any record other than a DeveloperSystemParameters leaves the system without settings.
    static std::shared_ptr<DeveloperSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
        auto system = std::make_shared<DeveloperSystem>();
        system->parameters_ = std::dynamic_pointer_cast<DeveloperSystemParameters>(record);
        return system;
    }
    DeveloperSystem() = default;
    DeveloperSystem(const DeveloperSystem&) = delete;
    DeveloperSystem& operator=(const DeveloperSystem&) = delete;
    bool IsTestDevice() const { return false; }

private:
    std::shared_ptr<DeveloperSystemParameters> parameters_;
};

}  // namespace korvel::Plovets::Infrastructure
