// The game's named pools of scene objects: built from the settings when the UI is ready,
// filled when the first level scene has loaded, looked up by name by their users.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "engine/core/Handle.h"
#include "game/Infrastructure/Pools/IPoolSystem.h"
#include "game/Infrastructure/Pools/LevelPoolView.h"
#include "game/Infrastructure/Pools/PlovetsPoolFactory.h"
#include "game/Infrastructure/Pools/PoolSystemParameters.h"

namespace korvel::Plovets::Infrastructure {

class PoolSystem final : public IPoolSystem {
public:
    // A record that is not a PoolSystemParameters configures no pool.
    static std::shared_ptr<PoolSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record);
    PoolSystem() = default;
    PoolSystem(const PoolSystem&) = delete;
    PoolSystem& operator=(const PoolSystem&) = delete;

    // The game's factory, where the owners of pooled objects register their pool types
    // before Initialize.
    [[nodiscard]] PlovetsPoolFactory& Factory() { return factory; }

    // Builds the pools under the scene's LevelPoolView (one is made, and logged, when the
    // scene has none). An unknown factory name throws std::invalid_argument naming it.
    void Initialize();
    // Fills every pool not yet filled, in order.
    void Buffer() override;
    // Empties every filled pool.
    void ClearAllPoolElements();

    // name -> pool; a name never built throws std::out_of_range naming it.
    [[nodiscard]] IPoolManager& Pool(const std::string& name) const;
    std::map<std::string, std::shared_ptr<IPoolManager>> Pools;

private:
    std::shared_ptr<PoolSystemParameters> parameters;
    PlovetsPoolFactory factory;
    engine::Handle<LevelPoolView> poolView;
    std::vector<std::shared_ptr<IPoolManager>> pools;
};

}  // namespace korvel::Plovets::Infrastructure
