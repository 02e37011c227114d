// The game's pool factory: a closed table from pool name to element type, filled at start-up
// by the features that own the pooled objects (the reward icons "coin", "gem", "heart",
// "infinite_life", "hammer", "golden_hammer", "freeze_time_booster", "block_placer_booster",
// "letter_indicator_booster" and "rv_skip"; the ambience marker
// "Environmental_Sound_Indicator"). Names are matched exactly.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/Infrastructure/Pools/PoolFactoryBase.h"
#include "game/Infrastructure/Pools/PoolManager.h"

namespace korvel::Plovets::Infrastructure {

class PlovetsPoolFactory final : public PoolFactoryBase {
public:
    static constexpr const char* TypeName = "PlovetsPoolFactory";

    // Pools named `name` hold elements of type T.
    template <class T>
    void Register(const std::string& name) {
        makers[name] = [](const PoolConfig& config, engine::Transform& root) {
            return std::static_pointer_cast<IPoolManager>(
                std::make_shared<PoolManager<T>>()->BuildWith(config, root));
        };
    }

    // "There is no pool declared of type NAME !" for a name nobody registered.
    [[nodiscard]] std::shared_ptr<IPoolManager> Create(const PoolConfig& config,
                                                       engine::Transform& root) override;

private:
    std::map<std::string,
             std::function<std::shared_ptr<IPoolManager>(const PoolConfig&, engine::Transform&)>>
        makers;
};

}  // namespace korvel::Plovets::Infrastructure
