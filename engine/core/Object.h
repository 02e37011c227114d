// The base of everything that lives in the engine's world (game objects and
// their components): an instance id, a name, and the anchor that weak
// Handles watch. Objects are owned by the world, never by callers; code that
// keeps a reference keeps a Handle (engine/core/Handle.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

namespace detail {
// Shared between an object and every handle to it; cleared when the object
// is really gone (after a queued destroy has been applied).
struct ObjectAnchor {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const = 0;
    virtual void SetName(std::string name) = 0;
    int GetInstanceID() const { return instanceId_; }
    // True once Destroy has been requested (the object still exists until the
    // end of the frame).
    bool isDestroying() const { return destroying_; }

    // Queues a game object (with its children) or a component for
    // destruction at the end of the frame: OnDisable and OnDestroy run then,
    // and handles to it turn empty. Null and repeated calls are ignored.
    static void Destroy(Object* object);
    static void Destroy(Object& object) { Destroy(&object); }
    // Moves the root of the object's hierarchy out of its scene, so scene
    // loads and unloads never destroy it.
    static void DontDestroyOnLoad(Object& object);

    // Every live component of type T in the world, in creation order. Objects
    // inactive in the hierarchy are skipped unless includeInactive; objects
    // waiting to be destroyed are skipped.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);

    const std::shared_ptr<detail::ObjectAnchor>& anchor() const { return anchor_; }

protected:
    Object();

private:
    friend class World;
    static std::vector<Component*> AllComponents(bool includeInactive);

    std::shared_ptr<detail::ObjectAnchor> anchor_;
    int instanceId_;
    bool destroying_ = false;
};

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> result;
    for (Component* component : AllComponents(includeInactive)) {
        if (auto* typed = dynamic_cast<T*>(component)) {
            result.push_back(typed);
        }
    }
    return result;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (Component* component : AllComponents(includeInactive)) {
        if (auto* typed = dynamic_cast<T*>(component)) {
            return typed;
        }
    }
    return nullptr;
}

}  // namespace engine
