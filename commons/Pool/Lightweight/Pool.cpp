// The lightweight pool's look-up and queues.
#include "commons/Pool/Lightweight/Pool.h"

#include "commons/Levels/LevelEvents.h"

namespace korvel::Commons::Pool::Lightweight {

// Caches the scene's pool on first use and subscribes it to level destruction. Returned objects
// join the back of their key's queue, while GetMonoItem and GetItem take from the front. A
// destroyed level drops the queues of the listed keys.
Pool* Pool::Instance() {
    if (Pool* cached = instance.Get())
        return cached;
    std::lock_guard guard(SyncLock);
    // Another thread may have filled the handle while this one waited for the lock.
    if (Pool* cached = instance.Get())
        return cached;
    Pool* found = engine::Object::FindObjectOfType<Pool>(true);
    if (found == nullptr)
        return nullptr;
    found->levelDestroyed = Levels::LevelEvents::OnLevelDestroyed.SubscribeScoped(
        [found](int level) { found->LevelDestroyed(level); });
    instance = found;
    return found;
}

void Pool::OnDestroy() {
    levelDestroyed.Reset();
    // Destroying a Pool other than the cached one must leave the handle alone.
    if (instance.Get() == this)
        instance = nullptr;
}

void Pool::AddToPool(PoolableMono& object) {
    object.PrepareForPool();
    pool[object.Key()].emplace_back(engine::Handle<PoolableMono>(&object));
}

void Pool::AddToPool(const std::shared_ptr<IPoolable>& object) {
    if (!object)
        return;
    object->PrepareForPool();
    pool[object->Key()].emplace_back(object);
}

void Pool::LevelDestroyed(int) {
    for (const std::string& key : poolsToBeDestroyedWithLevel)
        InvalidatePool(key);
}

std::size_t Pool::QueuedCount(const std::string& key) const {
    // Unlike operator[], find adds no empty queue for an unknown key.
    auto it = pool.find(key);
    return it == pool.end() ? 0 : it->second.size();
}

}  // namespace korvel::Commons::Pool::Lightweight
