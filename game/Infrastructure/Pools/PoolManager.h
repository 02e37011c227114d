// A named pool of scene objects of one poolable type over the foundation's scene-object
// pool, kept under the pool view's transform and able to take back elements that hand
// themselves in.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "commons/Pool/Extendable/GameObjectPool.h"
#include "game/Infrastructure/Pools/IPoolManager.h"
#include "game/Infrastructure/Pools/PoolConfig.h"

namespace korvel::Plovets::Infrastructure {

template <class T>
class PoolManager final : public IPoolManager,
                          public std::enable_shared_from_this<PoolManager<T>> {
public:
    using Pool = korvel::Commons::Pool::Extendable::GameObjectPool<T>;

    PoolManager() = default;
    PoolManager(const PoolManager&) = delete;
    PoolManager& operator=(const PoolManager&) = delete;

    // Makes the pool from the config under root and returns itself.
    std::shared_ptr<PoolManager> BuildWith(const PoolConfig& config, engine::Transform& root) {
        CreatePool(config, root, "");
        return this->shared_from_this();
    }

    // The foundation pool from the config's template and sizes, keeping its elements under
    // root; an element that hands itself back is recycled into this pool when name is empty.
    void CreatePool(const PoolConfig& config, engine::Transform& root, const std::string& name) {
        std::weak_ptr<PoolManager> self = this->weak_from_this();
        pool = std::make_unique<Pool>(
            config.poolTemplate, config.parameters, true, nullptr,
            [self, name](korvel::Commons::Pool::Extendable::PoolableGameObjectBehaviourBase& e) {
                auto manager = self.lock();
                if (manager && manager->pool && name.empty())
                    manager->pool->Recycle(e.gameObject());
            });
        pool->SetCustomRoot(root);
    }

    void Buffer() override {
        if (isBuffered)
            return;
        RequirePool().BufferElements();
        isBuffered = true;
    }
    void Recycle() override {
        if (!isBuffered)
            return;
        RequirePool().ClearElements();
        isBuffered = false;
    }
    [[nodiscard]] engine::Handle<T> Next() { return RequirePool().Next(); }
    [[nodiscard]] engine::Handle<korvel::Commons::Pool::Extendable::PoolableGameObjectBehaviourBase>
    NextPoolable() override {
        engine::Handle<T> next = Next();
        return engine::Handle<korvel::Commons::Pool::Extendable::PoolableGameObjectBehaviourBase>(
            next.Get());
    }
    [[nodiscard]] bool IsBuffered() const override { return isBuffered; }
    [[nodiscard]] std::string State() const override {
        const Pool& p = RequirePool();
        return "Pool=> InUse:" + std::to_string(p.InUse()) +
               " Available:" + std::to_string(p.Available()) +
               " Total:" + std::to_string(p.Total());
    }

private:
    Pool& RequirePool() const {
        if (!pool)
            throw std::logic_error("[PoolManager] used before its pool was built");
        return *pool;
    }

    std::unique_ptr<Pool> pool;
    bool isBuffered = false;
};

}  // namespace korvel::Plovets::Infrastructure
