// Settings record of the game's named pools: each pool's config and the factory that makes
// their managers.
#pragma once

#include <string>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Infrastructure/Pools/PoolConfig.h"

namespace korvel::Plovets::Infrastructure {

class PoolSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Plovets.Infrastructure.PoolSystemParameters";

    std::vector<PoolConfig> poolConfigs;
    // The factory's name; the game has one, "PlovetsPoolFactory".
    std::string poolFactory = "PlovetsPoolFactory";

    [[nodiscard]] const std::vector<PoolConfig>& PoolConfigs() const { return poolConfigs; }
    [[nodiscard]] const std::string& PoolFactory() const { return poolFactory; }

    template <class V>
    void Fields(V& v) {
        v("poolConfigs", poolConfigs);
        v("poolFactory", poolFactory);
    }
};

}  // namespace korvel::Plovets::Infrastructure
