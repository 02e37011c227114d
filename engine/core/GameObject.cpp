// GameObject creation, activity, components and the transform swap.
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Creates game objects, finds them by name or tag, and keeps their components, cached activity and
// hierarchy links consistent. Creation goes through RequireWorld and throws when there is no
// current world, while the lookups just come back empty. Attaching a component and changing
// activity both end in the world's RefreshComponent. The owned transform sits in components_[0]
// and transform_ is a raw pointer to it; the constructor, the destructor and SwapTransform all
// rely on that slot.
World& RequireWorld() {
    World* world = World::Current();
    if (world == nullptr) {
        throw std::logic_error("[Engine] No engine is running: create an engine::Engine first");
    }
    return *world;
}

}  // namespace

GameObject::GameObject(detail::GameObjectKey, std::string name,
                       std::unique_ptr<Transform> transform)
    : name_(std::move(name)) {
    if (!transform) {
        transform = std::make_unique<Transform>();
    }
    transform->gameObject_ = this;
    transform_ = transform.get();
    // Must be the first push, since SwapTransform replaces index 0 and the destructor leaves it
    // for last.
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Newest first, the transform last, so a component's destructor can still
    // reach the transform and the components added before it.
    while (!components_.empty()) {
        // Popped one by one because a vector's own destructor promises no element order.
        components_.pop_back();
    }
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return CreateWith(std::move(name), parent, std::make_unique<Transform>());
}

GameObject& GameObject::CreateWith(std::string name, Transform* parent,
                                   std::unique_ptr<Transform> transform) {
    return RequireWorld().CreateGameObject(std::move(name), parent, std::move(transform));
}

GameObject* GameObject::Find(std::string_view name) {
    World* world = World::Current();
    if (world == nullptr || name.empty()) {
        return nullptr;
    }
    std::size_t slash = name.find('/');
    // For "A/B/C" first is "A" and the root's transform is asked for "B/C". Without a slash,
    // substr(0, npos) is the whole name.
    std::string_view first = name.substr(0, slash);
    for (const auto& object : world->objects()) {
        if (!object->activeInHierarchy_ || object->isDestroying()) {
            continue;
        }
        if (slash == std::string_view::npos) {
            if (object->name_ == name) {
                return object.get();
            }
        } else if (object->transform_->parent() == nullptr && object->name_ == first) {
            Transform* found = object->transform_->Find(name.substr(slash + 1));
            // An active root can still have an inactive descendant, so the match is checked too.
            // On failure the loop goes on to the next root with the same name.
            if (found != nullptr && found->gameObject().activeInHierarchy_) {
                return &found->gameObject();
            }
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    World* world = World::Current();
    if (world == nullptr) {
        return nullptr;
    }
    for (const auto& object : world->objects()) {
        if (object->activeInHierarchy_ && !object->isDestroying() && object->tag_ == tag) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> result;
    World* world = World::Current();
    if (world == nullptr) {
        return result;
    }
    for (const auto& object : world->objects()) {
        if (object->activeInHierarchy_ && !object->isDestroying() && object->tag_ == tag) {
            result.push_back(object.get());
        }
    }
    return result;
}

void GameObject::SetLayer(int layer) {
    // On a bad value the previous layer stays in place.
    if (layer < 0 || layer > 31) {
        Debug::LogError("[GameObject] Layer " + std::to_string(layer) + " for '" + name_ +
                        "' is outside 0..31");
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    // Under an inactive parent only the flag changes: the refresh computes the same result and
    // stops. The flag then takes effect when the parent becomes active.
    RefreshActiveState();
}

void GameObject::RefreshActiveState() {
    Transform* parent = transform_->parent_;
    // Reads the parent's cached state, so a parent has to be refreshed before its children. The
    // recursion below works in that order.
    bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy_;
    bool now = activeSelf_ && parentActive && !doomed_;
    // Descendants depend on this object only through activeInHierarchy_, so an unchanged value
    // ends the walk here.
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    world_->NoteStructureChanged();
    // Indexed, with the size read again each round, because callbacks can add components and
    // reallocate the vector, which would invalidate iterators.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        world_->RefreshComponent(*components_[i]);
    }
    // A copy: callbacks may reparent children.
    std::vector<Transform*> children = transform_->children_;
    for (Transform* child : children) {
        // A child that an earlier callback moved elsewhere no longer depends on this object and is
        // skipped.
        if (child->parent_ == transform_) {
            child->gameObject().RefreshActiveState();
        }
    }
}

// Each object stores its own scene pointer, so the whole subtree has to be rewritten.
void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (Transform* child : transform_->children_) {
        child->gameObject().SetSceneRecursive(scene);
    }
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
    // Set before the refresh, which can run Awake and OnEnable, so those callbacks can already
    // reach the object.
    component->gameObject_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    world_->RegisterComponent(ref);
    world_->RefreshComponent(ref);
    return ref;
}

// Returns a snapshot of non-owning pointers: later additions don't disturb a caller's loop, but a
// pointer is good only while its component lives.
std::vector<Component*> GameObject::components() const {
    std::vector<Component*> result;
    result.reserve(components_.size());
    for (const auto& component : components_) {
        result.push_back(component.get());
    }
    return result;
}

Transform& GameObject::SwapTransform(std::unique_ptr<Transform> replacement) {
    Transform& old = *transform_;
    replacement->gameObject_ = this;
    replacement->CopyPlacementFrom(old);
    replacement->parent_ = old.parent_;
    replacement->children_ = std::move(old.children_);
    old.children_.clear();
    if (old.parent_ != nullptr) {
        // Overwriting the parent's entry in place keeps the sibling index; erasing and appending
        // would move the object to the end.
        for (auto& sibling : old.parent_->children_) {
            if (sibling == &old) {
                sibling = replacement.get();
            }
        }
    }
    for (Transform* child : replacement->children_) {
        child->parent_ = replacement.get();
    }
    old.parent_ = nullptr;
    transform_ = replacement.get();
    // Destroys the old transform, so references to it dangle from here on. Its links were handed
    // over above, and transform_ was set before the move emptied replacement.
    components_[0] = std::move(replacement);
    transform_->dirty_ = false;
    transform_->MarkDirty();
    // The children now measure themselves in a different kind of parent.
    world_->NoteRectsChanged();
    world_->NoteStructureChanged();
    return *transform_;
}

}  // namespace engine
