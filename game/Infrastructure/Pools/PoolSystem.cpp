// Building, filling and emptying the game's pools.
#include "game/Infrastructure/Pools/PoolSystem.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace korvel::Plovets::Infrastructure {

// Builds the configured pools and keeps the same managers twice: by name in Pools for lookup, and
// in config order in pools for filling and emptying. Pool types are registered through Factory
// after Create, then Initialize builds the managers and Buffer fills them. A record of another
// type leaves parameters null, and Initialize then builds nothing.
std::shared_ptr<PoolSystem> PoolSystem::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
    auto system = std::make_shared<PoolSystem>();
    system->parameters = std::dynamic_pointer_cast<PoolSystemParameters>(record);
    return system;
}

void PoolSystem::Initialize() {
    LevelPoolView* view = engine::Object::FindObjectOfType<LevelPoolView>();
    if (view == nullptr) {
        engine::Debug::Log("[PoolSystem] the scene has no LevelPoolView; making one");
        engine::GameObject& holder = engine::GameObject::Create("LevelPoolView");
        engine::Object::DontDestroyOnLoad(holder);
        view = &holder.AddComponent<LevelPoolView>();
    }
    poolView = view;
    // Cleared before anything below can throw, so a failed Initialize leaves both containers empty
    // instead of holding earlier pools.
    Pools.clear();
    pools.clear();
    if (parameters) {
        if (parameters->poolFactory != PlovetsPoolFactory::TypeName) {
            throw std::invalid_argument("[PoolSystem] " + std::string(PoolSystemParameters::TypeName) +
                                        ": field 'poolFactory' names an unknown factory '" +
                                        parameters->poolFactory + "'");
        }
        Pools = factory.CreatePools(parameters->poolConfigs, view->Xform());
    }
    // In config order, as the pools are filled.
    if (parameters) {
        // Pools is sorted by name, so the order has to come from the configs: with "gem"
        // configured before "coin", the map yields coin first but this list keeps gem first.
        // Configs without a template are not found and drop out.
        for (const PoolConfig& config : parameters->poolConfigs) {
            auto it = Pools.find(config.name);
            if (it != Pools.end())
                pools.push_back(it->second);
        }
    }
    view->pools = pools;
}

void PoolSystem::Buffer() {
    for (const auto& pool : pools) {
        if (!pool->IsBuffered())
            pool->Buffer();
    }
}

// The emptied managers stay listed, so the next Buffer fills them again.
void PoolSystem::ClearAllPoolElements() {
    for (const auto& pool : pools) {
        if (pool->IsBuffered())
            pool->Recycle();
    }
}

IPoolManager& PoolSystem::Pool(const std::string& name) const {
    auto it = Pools.find(name);
    if (it == Pools.end())
        throw std::out_of_range("[PoolSystem] no pool named '" + name + "'");
    return *it->second;
}

}  // namespace korvel::Plovets::Infrastructure
