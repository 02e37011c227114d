// Makes the pool manager of a configured pool; the game's factory decides the element type
// by the pool's name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Infrastructure/Pools/IPoolManager.h"
#include "game/Infrastructure/Pools/PoolConfig.h"

namespace engine {
class Transform;
}

namespace korvel::Plovets::Infrastructure {

class PoolFactoryBase {
public:
    virtual ~PoolFactoryBase() = default;
    // Throws PoolMismatchException for a name the factory has no pool type for.
    [[nodiscard]] virtual std::shared_ptr<IPoolManager> Create(const PoolConfig& config,
                                                               engine::Transform& root) = 0;

    // name -> manager for every config with a template, in order; a config without one is
    // left out. A name given twice throws std::invalid_argument naming it.
    [[nodiscard]] std::map<std::string, std::shared_ptr<IPoolManager>> CreatePools(
        const std::vector<PoolConfig>& configs, engine::Transform& root);
};

}  // namespace korvel::Plovets::Infrastructure
