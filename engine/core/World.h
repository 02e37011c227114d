// The store of every live GameObject and the driver of component callbacks.
// It owns the objects, runs the start/update/late-update passes, applies
// queued destroys at the frame's fixed point, and guards every callback so
// an exception is logged and the frame goes on. One world belongs to the
// Engine; game code reaches it through GameObject and Object statics.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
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
    // The world an object lives in.
    [[nodiscard]] static World& Of(const GameObject& object) { return *object.world_; }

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
    // Calls fn(T&) for each of them, in the same order, without the copy:
    // for readers that change nothing (fn must not add, enable, disable or
    // destroy components).
    template <class T, class Fn>
    void ForEachLive(Fn&& fn);

    // The bit of T's registry (made on the first ask), for the per-object
    // tests below: a bit test in place of a cast per component.
    template <class T>
    [[nodiscard]] std::uint32_t RegistryBit();
    // Calls fn(T&) for each live component of type T on the object (as
    // LiveComponents would list them), in attach order. `bit` is
    // RegistryBit<T>(). An object with none costs one bit test.
    template <class T, class Fn>
    static void ForEachLiveOn(const GameObject& object, std::uint32_t bit, Fn&& fn);
    // The first component of type T on the object, live or not, as
    // GameObject::GetComponent<T> finds it (T is no transform).
    template <class T>
    [[nodiscard]] static T* FirstOn(const GameObject& object, std::uint32_t bit);
    // Calls fn(T&) for every component of type T on the object, live or not,
    // in attach order, while fn returns true; false when fn stopped it.
    template <class T, class Fn>
    static bool ForEachOn(const GameObject& object, std::uint32_t bit, Fn&& fn);

    // Counts the changes to anything a UI rectangle is measured from: a rect's
    // anchors, size or pivot, a parent, a transform swap, a destroy. A rect
    // keeps what it measured while the count stays the same, so the frame's
    // many reads of rectangles measure each one once.
    [[nodiscard]] std::uint64_t rectGeneration() const { return rectGeneration_; }
    void NoteRectsChanged() { ++rectGeneration_; }

    // Counts the changes to what the UI walks each frame: parents and sibling
    // order, objects made and destroyed, activity, components attached,
    // enabled, disabled and marked for destroying. What is planned from the
    // hierarchy holds while the count stays the same.
    [[nodiscard]] std::uint64_t structureGeneration() const { return structureGeneration_; }
    void NoteStructureChanged() { ++structureGeneration_; }

    // State a system keeps per world across frames (its caches), made on the
    // first ask and destroyed with the world.
    class Extension {
    public:
        virtual ~Extension() = default;
    };
    template <class T>
    T& Extend();

    // Runs fn, logging anything it throws with the object and component.
    static void Guard(Component& component, const char* callback, const std::function<void()>& fn);

private:
    struct RegistrySlot {
        const std::type_info* info;  // compared by address first: no name compare per ask
        std::type_index type;
        std::unique_ptr<ComponentRegistryBase> registry;
    };
    template <class T>
    std::size_t RegistryIndex();
    ComponentRegistryBase& AddRegistry(const std::type_info& info,
                                       std::unique_ptr<ComponentRegistryBase> registry);
    // Recomputes which registries have a live component on the object.
    static void RefreshLiveMask(GameObject& object);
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
    std::uint64_t rectGeneration_ = 1;
    std::uint64_t structureGeneration_ = 1;
    struct ExtensionSlot {
        const std::type_info* info;
        std::unique_ptr<Extension> extension;
    };
    std::vector<ExtensionSlot> extensions_;
};

template <class T>
std::size_t World::RegistryIndex() {
    const std::type_info& info = typeid(T);
    for (std::size_t i = 0; i < registries_.size(); ++i) {
        if (registries_[i].info == &info) {
            return i;
        }
    }
    const std::type_index type(info);
    for (std::size_t i = 0; i < registries_.size(); ++i) {
        if (registries_[i].type == type) {
            return i;
        }
    }
    AddRegistry(info, std::make_unique<ComponentRegistry<T>>());
    return registries_.size() - 1;
}

template <class T>
T& World::Extend() {
    for (const ExtensionSlot& slot : extensions_) {
        if (slot.info == &typeid(T) || *slot.info == typeid(T)) {
            return static_cast<T&>(*slot.extension);
        }
    }
    extensions_.push_back({&typeid(T), std::make_unique<T>()});
    return static_cast<T&>(*extensions_.back().extension);
}

template <class T>
std::vector<T*> World::LiveComponents() {
    return static_cast<const ComponentRegistry<T>&>(*registries_[RegistryIndex<T>()].registry)
        .Live();
}

template <class T, class Fn>
void World::ForEachLive(Fn&& fn) {
    static_cast<const ComponentRegistry<T>&>(*registries_[RegistryIndex<T>()].registry)
        .ForEachLive(std::forward<Fn>(fn));
}

template <class T>
std::uint32_t World::RegistryBit() {
    return 1u << RegistryIndex<T>();
}

template <class T, class Fn>
void World::ForEachLiveOn(const GameObject& object, std::uint32_t bit, Fn&& fn) {
    if ((object.liveRegistries_ & bit) == 0 || object.isDestroying()) {
        return;
    }
    for (const auto& component : object.components_) {
        Component& c = *component;
        if ((c.registries_ & bit) != 0 && c.live_ && !c.isDestroying()) {
            fn(static_cast<T&>(c));
        }
    }
}

template <class T, class Fn>
bool World::ForEachOn(const GameObject& object, std::uint32_t bit, Fn&& fn) {
    // By index: fn may add components to the object.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if ((c.registries_ & bit) != 0 && !fn(static_cast<T&>(c))) {
            return false;
        }
    }
    return true;
}

template <class T>
T* World::FirstOn(const GameObject& object, std::uint32_t bit) {
    for (const auto& component : object.components_) {
        if ((component->registries_ & bit) != 0) {
            return static_cast<T*>(component.get());
        }
    }
    return nullptr;
}

}  // namespace engine
