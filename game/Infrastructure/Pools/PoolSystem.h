// Stand-in for the game's named pools: built when the UI is ready, buffered per level; no pool is
// configured yet.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Infrastructure/Pools/IPoolSystem.h"
#include "game/Infrastructure/Pools/PoolSystemParameters.h"
namespace korvel::Plovets::Infrastructure {

class PoolSystem final : public IPoolSystem {
public:
    // Any record other than a PoolSystemParameters leaves the system without settings.
    static std::shared_ptr<PoolSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
        auto system = std::make_shared<PoolSystem>();
        system->parameters_ = std::dynamic_pointer_cast<PoolSystemParameters>(record);
        return system;
    }
    PoolSystem() = default;
    PoolSystem(const PoolSystem&) = delete;
    PoolSystem& operator=(const PoolSystem&) = delete;
    void Initialize() {}
    void Buffer() override {}

private:
    std::shared_ptr<PoolSystemParameters> parameters_;
};

}  // namespace korvel::Plovets::Infrastructure
