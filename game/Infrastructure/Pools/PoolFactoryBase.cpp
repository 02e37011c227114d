// Building every configured pool.
#include "game/Infrastructure/Pools/PoolFactoryBase.h"

#include <stdexcept>

namespace korvel::Plovets::Infrastructure {

// Walks the configs in order and has the derived factory's Create make each manager. Configs
// without a template are skipped before the duplicate check, so they never count as duplicates,
// and a repeated name throws before its second manager is built.
std::map<std::string, std::shared_ptr<IPoolManager>> PoolFactoryBase::CreatePools(
    const std::vector<PoolConfig>& configs, engine::Transform& root) {
    std::map<std::string, std::shared_ptr<IPoolManager>> pools;
    for (const PoolConfig& config : configs) {
        if (config.poolTemplate.empty())
            continue;
        if (pools.count(config.name) > 0)
            throw std::invalid_argument("[PoolSystem] pool '" + config.name +
                                        "' is configured twice");
        pools.emplace(config.name, Create(config, root));
    }
    return pools;
}

}  // namespace korvel::Plovets::Infrastructure
