// The base of every behaviour attached to a GameObject.
//
// Lifecycle, per component, in this order:
//   Awake          once, when first attached to an object active in the
//                  hierarchy (or when the object first becomes active);
//                  runs even if the component itself is disabled
//   OnEnable       each time it becomes enabled and active in the hierarchy
//                  (right after Awake the first time)
//   Start          once, before its first Update: in the frame's start phase
//                  (a component created during a frame starts in the next one)
//   Update         every frame while enabled and active
//   LateUpdate     every frame after all Updates
//   OnApplicationPause(true/false)  when the app loses or regains focus, and
//                  with true when the app ends (if not already paused)
//   OnApplicationQuit  once when the app ends
//   OnDisable      each time it stops being enabled and active, and before
//                  OnDestroy
//   OnDestroy      once, when a queued destroy is applied (end of frame) or
//                  the app ends; only for components that got Awake
// An inactive parent makes its whole subtree inactive: no Update, no
// LateUpdate, and OnDisable on the way down. An exception thrown by any of
// these is caught by the engine, logged with the object and component name,
// and the frame goes on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    // The owning object's name and tag.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    // Enabling or disabling calls OnEnable / OnDisable when the object is
    // active in the hierarchy.
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base Update and LateUpdate tell the world the component has none,
    // so it stops calling them: a component that does nothing each frame
    // costs nothing each frame. An override never calls the base.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class GameObject;
    friend class Transform;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool live_ = false;  // OnEnable called and OnDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool doomed_ = false;  // destroy applied; about to be deleted
    bool isTransform_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    std::uint32_t registries_ = 0;  // bit i: a component the world's registry i keeps
};

}  // namespace engine

// GameObject and Transform complete the picture; the template bodies live in
// GameObjectTemplates.inl, included once all three classes are defined.
#include "engine/core/GameObject.h"
