// Stand-in for the currency tracker: created from its settings, it pays nothing yet.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Monetization/CurrencyTracker/CurrencyTrackerSystemParameters.h"
#include "game/Monetization/CurrencyTracker/ICurrencyTrackerSystem.h"
namespace korvel::Plovets::Monetization {

class CurrencyTrackerSystem final : public ICurrencyTrackerSystem {
public:
    // Any record other than a CurrencyTrackerSystemParameters leaves the system without settings.
    static std::shared_ptr<CurrencyTrackerSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
        auto system = std::make_shared<CurrencyTrackerSystem>();
        system->parameters_ = std::dynamic_pointer_cast<CurrencyTrackerSystemParameters>(record);
        return system;
    }
    CurrencyTrackerSystem() = default;
    CurrencyTrackerSystem(const CurrencyTrackerSystem&) = delete;
    CurrencyTrackerSystem& operator=(const CurrencyTrackerSystem&) = delete;
    // No level-end currency is paid yet.
    void LevelResulted(const CoreGameplay::LevelParameters&,
                       const CoreGameplay::LevelResultParameters&) override {}
    void LevelDestroyed() override {}

private:
    std::shared_ptr<CurrencyTrackerSystemParameters> parameters_;
};

}  // namespace korvel::Plovets::Monetization
