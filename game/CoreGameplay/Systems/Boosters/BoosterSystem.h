// Stand-in for the boosters: created from its settings, it sells nothing yet.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/CoreGameplay/Systems/Boosters/BoosterSystemParameters.h"

namespace korvel::Plovets::CoreGameplay::Systems::Boosters {

class BoosterSystem final {
public:
    static std::shared_ptr<BoosterSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
        auto system = std::make_shared<BoosterSystem>();
        system->parameters_ = std::dynamic_pointer_cast<BoosterSystemParameters>(record);
        return system;
    }
    BoosterSystem() = default;
    BoosterSystem(const BoosterSystem&) = delete;
    BoosterSystem& operator=(const BoosterSystem&) = delete;

private:
    std::shared_ptr<BoosterSystemParameters> parameters_;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::Boosters
