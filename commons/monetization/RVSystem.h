// Stand-in for the rewarded videos: created from its settings, no video is offered yet.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/monetization/IRVSystem.h"
#include "commons/monetization/RVSystemParameters.h"
namespace korvel::Commons::Monetization {

class RVSystem final : public IRVSystem {
public:
    // Any record other than a RVSystemParameters leaves the system without settings.
    static std::shared_ptr<RVSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
        auto system = std::make_shared<RVSystem>();
        system->parameters_ = std::dynamic_pointer_cast<RVSystemParameters>(record);
        return system;
    }
    RVSystem() = default;
    RVSystem(const RVSystem&) = delete;
    RVSystem& operator=(const RVSystem&) = delete;
    void Update() {}

private:
    std::shared_ptr<RVSystemParameters> parameters_;
};

}  // namespace korvel::Commons::Monetization
