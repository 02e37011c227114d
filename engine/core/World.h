// The store of every live GameObject and the driver of component callbacks.
// It owns the objects, runs the start/update/late-update passes, applies
// queued destroys at the frame's fixed point, and guards every callback so
// an exception is logged and the frame goes on. One world belongs to the
// Engine; game code reaches it through GameObject and Object statics.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

class Scene;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the running engine; null when there is none.
    static World* Current();

    GameObject& CreateGameObject(std::string name, Transform* parent,
                                 std::unique_ptr<Transform> transform);
    // Where new root objects go: the scene being built, else the active one.
    void SetCreationScene(Scene* scene) { creationScene_ = scene; }
    Scene* creationScene() const { return creationScene_; }

    void RequestDestroy(Object& object);
    bool HasPendingDestroys() const { return !destroyQueue_.empty(); }
    // Applies every queued destroy, including those queued by OnDestroy.
    void ApplyDestroys();
    // Destroys every object now (end of run), with OnDisable/OnDestroy.
    void DestroyAll();
    // Queues every root object of a scene for destruction.
    void DestroyScene(const Scene& scene);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // Live objects in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> RootObjectsOf(const Scene* scene) const;
    std::size_t objectCount() const { return objects_.size(); }

    // Brings a component's callback state in line with its enabled flag and
    // its object's activity: Awake the first time the object is active,
    // then OnEnable or OnDisable as needed.
    void RefreshComponent(Component& component);
    void RegisterComponent(Component& component);

    // The live components of type T (enabled, their object active in the
    // hierarchy, no destroy queued) in creation order. The world keeps one
    // list per type asked for, from the first ask on, so a frame that reads
    // it costs nothing for objects without a T.
    template <class T>
    [[nodiscard]] std::vector<T*> LiveComponents();

    // Runs fn, logging anything it throws with the object and component.
    static void Guard(Component& component, const char* callback, const std::function<void()>& fn);

private:
    struct RegistrySlot {
        std::type_index type;
        std::unique_ptr<ComponentRegistryBase> registry;
    };
    ComponentRegistryBase& AddRegistry(std::type_index type,
                                       std::unique_ptr<ComponentRegistryBase> registry);
    // The one place a component's live flag changes, so the registries follow it.
    void SetLive(Component& component, bool live);
    void QueueStart(Component& component);
    void RunDestroyCallbacks(GameObject& object);
    void RunDestroyCallbacks(Component& component);

    std::vector<std::unique_ptr<GameObject>> objects_;
    // Components with lifecycle callbacks (not transforms), creation order.
    std::vector<Component*> behaviours_;
    // The same, less those found to have no Update (LateUpdate) of their own.
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<Object>> destroyQueue_;
    Scene* creationScene_ = nullptr;
    bool objectDestroysPending_ = false;
    std::vector<RegistrySlot> registries_;
};

template <class T>
std::vector<T*> World::LiveComponents() {
    const std::type_index type(typeid(T));
    for (const RegistrySlot& slot : registries_) {
        if (slot.type == type) {
            return static_cast<const ComponentRegistry<T>&>(*slot.registry).Live();
        }
    }
    return static_cast<const ComponentRegistry<T>&>(
               AddRegistry(type, std::make_unique<ComponentRegistry<T>>()))
        .Live();
}

}  // namespace engine
