// Stand-in for the forced ads: created from its settings, it shows no ad yet.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Monetization/ForcedAds/ForcedAdControllerParameters.h"
#include "game/Monetization/ForcedAds/IForcedAdController.h"
namespace korvel::Plovets::Monetization {

class ForcedAdController final : public IForcedAdController {
public:
    // Any record other than a ForcedAdControllerParameters leaves the system without settings.
    static std::shared_ptr<ForcedAdController> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
        auto system = std::make_shared<ForcedAdController>();
        system->parameters_ = std::dynamic_pointer_cast<ForcedAdControllerParameters>(record);
        return system;
    }
    ForcedAdController() = default;
    ForcedAdController(const ForcedAdController&) = delete;
    ForcedAdController& operator=(const ForcedAdController&) = delete;
    void Update(float) {}
    // No ad is shown yet, so the level flow's reports change nothing.
    void LevelCreated() override {}
    void StageCompleted(int, bool) override {}
    void LevelEnded(bool) override {}
    void EnteredStage(int) override {}
    void BlockPlaced(bool) override {}

private:
    std::shared_ptr<ForcedAdControllerParameters> parameters_;
};

}  // namespace korvel::Plovets::Monetization
