// Stand-in for the connectivity guard: set up with the purchase system and begun at start-up, it
// blocks nothing yet.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/iapsystem/IIAPSystem.h"
#include "commons/internetconnectivity/PlaneModeSystemParameters.h"
namespace korvel::Commons::InternetConnectivity {

class PlaneModeFighterSystem final {
public:
    // Any record other than a PlaneModeSystemParameters leaves the system without settings.
    static std::shared_ptr<PlaneModeFighterSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
        auto system = std::make_shared<PlaneModeFighterSystem>();
        system->parameters_ = std::dynamic_pointer_cast<PlaneModeSystemParameters>(record);
        return system;
    }
    PlaneModeFighterSystem() = default;
    PlaneModeFighterSystem(const PlaneModeFighterSystem&) = delete;
    PlaneModeFighterSystem& operator=(const PlaneModeFighterSystem&) = delete;
    void Setup(std::shared_ptr<korvel::Commons::IapSystem::IIAPSystem> iapSystem) {
        iapSystem_ = std::move(iapSystem);
    }
    void Begin() { begun_ = true; }
    bool HasBegun() const { return begun_; }

private:
    std::shared_ptr<korvel::Commons::IapSystem::IIAPSystem> iapSystem_;
    bool begun_ = false;

private:
    std::shared_ptr<PlaneModeSystemParameters> parameters_;
};

}  // namespace korvel::Commons::InternetConnectivity
