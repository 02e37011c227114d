// The game's pool types by name.
#include "game/Infrastructure/Pools/PlovetsPoolFactory.h"

#include "commons/Pool/Extendable/PoolExceptions.h"

namespace korvel::Plovets::Infrastructure {

// Finds the maker that Register stored under the config's exact name and lets it build the manager
// under root. An unregistered name throws, so the pool types must be registered before any pool is
// created.
std::shared_ptr<IPoolManager> PlovetsPoolFactory::Create(const PoolConfig& config,
                                                         engine::Transform& root) {
    auto maker = makers.find(config.name);
    if (maker == makers.end()) {
        throw korvel::Commons::Pool::Extendable::PoolMismatchException(
            "There is no pool declared of type " + config.name + " !");
    }
    return maker->second(config, root);
}

}  // namespace korvel::Plovets::Infrastructure
