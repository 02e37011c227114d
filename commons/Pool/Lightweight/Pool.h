// The lightweight pool: one scene-wide component keeping first-in-first-out queues of
// reusable objects by key. Scene objects are made from the engine template of their key when
// a queue is empty; chosen queues are forgotten when a level is destroyed.
#pragma once

#include <any>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "commons/Pool/Lightweight/IPoolable.h"
#include "commons/Pool/Lightweight/PoolableMono.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"

namespace korvel::Commons::Pool::Lightweight {

class Pool final : public engine::Component {
public:
    // The scene's pool, found on first use (and then listening to level destructions);
    // null when the scene has none.
    static Pool* Instance();

    // Keys whose queues are forgotten when a level is destroyed.
    std::vector<std::string> poolsToBeDestroyedWithLevel;

    void OnDestroy() override;

    // The oldest pooled object of the key, or a new one from the key's template (its T
    // initialised); readied for use. A pooled object that is not a T throws std::bad_cast.
    template <class T>
    T& GetMonoItem(const std::string& key) {
        static_assert(std::is_base_of_v<PoolableMono, T>);
        auto& queue = pool[key];
        T* item = nullptr;
        while (!queue.empty() && item == nullptr) {
            std::any front = std::move(queue.front());
            queue.pop_front();
            auto* handle = std::any_cast<engine::Handle<PoolableMono>>(&front);
            if (handle == nullptr)
                throw std::bad_cast();
            PoolableMono* alive = handle->Get();
            if (alive == nullptr)
                continue;  // destroyed while pooled
            item = dynamic_cast<T*>(alive);
            if (item == nullptr)
                throw std::bad_cast();
        }
        if (item == nullptr) {
            engine::GameObject& clone = engine::Resources::Instantiate(key);
            item = clone.GetComponent<T>();
            if (item == nullptr)
                throw std::bad_cast();
            item->Initialize();
        }
        item->PrepareForUse();
        return *item;
    }

    // The oldest pooled object of the key as a T, or a new T (not initialised); readied for
    // use when it is a pooled kind.
    template <class T>
    std::shared_ptr<T> GetItem(const std::string& key) {
        auto& queue = pool[key];
        std::shared_ptr<T> item;
        if (!queue.empty()) {
            std::any front = std::move(queue.front());
            queue.pop_front();
            auto* shared = std::any_cast<std::shared_ptr<IPoolable>>(&front);
            item = shared ? std::dynamic_pointer_cast<T>(*shared) : nullptr;
            if (!item)
                throw std::bad_cast();
        } else {
            item = std::make_shared<T>();
        }
        if constexpr (std::is_base_of_v<IPoolable, T>)
            item->PrepareForUse();
        return item;
    }

    // Puts the object away under its key.
    void AddToPool(PoolableMono& object);
    void AddToPool(const std::shared_ptr<IPoolable>& object);
    // Objects that are not pooled kinds are ignored.
    template <class T>
    void AddToPool(const std::shared_ptr<T>& object) {
        if constexpr (std::is_base_of_v<IPoolable, T>)
            AddToPool(std::static_pointer_cast<IPoolable>(object));
    }
    // Forgets the key's queue; its objects are dropped, not destroyed.
    void InvalidatePool(const std::string& key) { pool.erase(key); }
    void LevelDestroyed(int level);

    [[nodiscard]] std::size_t QueuedCount(const std::string& key) const;

private:
    static inline engine::Handle<Pool> instance;
    static inline std::mutex SyncLock;
    std::map<std::string, std::deque<std::any>> pool;
    engine::Subscription levelDestroyed;
};

}  // namespace korvel::Commons::Pool::Lightweight
