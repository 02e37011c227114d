// A named object in a scene: a Transform, a list of components, a tag, a
// layer and an active flag. Created with GameObject::Create (owned by the
// world, never by the caller); destroyed with Object::Destroy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Scene;
class Transform;
class World;

namespace detail {
// Only the world constructs game objects.
class GameObjectKey {
    friend class engine::World;
    GameObjectKey() = default;
};
}  // namespace detail

class GameObject final : public Object {
public:
    // A new active object with a plain Transform, in the active scene (or the
    // scene being built), under parent when given. Awake/OnEnable of
    // components added later run at once.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a derived transform type (e.g. the UI's RectTransform) in
    // place of the plain Transform.
    template <class TTransform>
    static GameObject& CreateWithTransform(std::string name, Transform* parent = nullptr);

    // The first active object with this name (a "A/B/C" path walks down
    // from a root named A); null when none.
    static GameObject* Find(std::string_view name);
    // The first active object with this tag; null when none.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    GameObject(detail::GameObjectKey, std::string name, std::unique_ptr<Transform> transform);
    ~GameObject() override;

    const std::string& name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // 0..31; anything else is logged as an error and ignored.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating or deactivating runs Awake/OnEnable or OnDisable on this
    // object and every descendant whose state changes.
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    // The scene the object's root belongs to.
    Scene* scene() const { return scene_; }

    // Attaches a new component; Awake and OnEnable run before this returns
    // when the object is active in the hierarchy.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth-first. Objects inactive
    // in the hierarchy are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // Every component, the transform first.
    std::vector<Component*> components() const;

    // Replaces the plain transform with a derived one (the UI's
    // RectTransform), keeping placement, parent, children and sibling index.
    // Returns the existing one if it already is a TTransform.
    template <class TTransform>
    TTransform& ReplaceTransform();

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class SceneSystem;

    Component& AttachComponent(std::unique_ptr<Component> component);
    Transform& SwapTransform(std::unique_ptr<Transform> replacement);
    static GameObject& CreateWith(std::string name, Transform* parent,
                                  std::unique_ptr<Transform> transform);
    // Recomputes activeInHierarchy for this subtree, running callbacks.
    void RefreshActiveState();
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool doomed_ = false;
    Scene* scene_ = nullptr;
    World* world_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // Bit i: a live component of the world's registry i is on this object.
    std::uint32_t liveRegistries_ = 0;
};

}  // namespace engine

#include "engine/core/Transform.h"
