// Object storage, the lifecycle passes and the destroy queue.
#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Demangle.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// Keeps game objects and their components, and drives them from creation through Awake, OnEnable,
// Start and the frame callbacks to OnDisable and OnDestroy. RefreshComponent decides when a
// component becomes live; SetLive then updates the type registries, and QueueStart feeds the queue
// that RunStarts drains, so RunUpdates and RunLateUpdates call only components that are both live
// and started. RequestDestroy merely marks and queues; ApplyDestroys later runs the callbacks,
// unlinks and frees. Structure changes bump a counter, which the two update passes compare to know
// whether their cached positions still hold.
World* gCurrentWorld = nullptr;

// typeid on the reference yields the derived type at run time. A component whose type name is
// Mover, failing in Awake on an object named Door, gives "[Engine] Mover.Awake on 'Door'".
std::string Describe(const Component& component, const char* callback) {
    return "[Engine] " + DemangledTypeName(typeid(component)) + "." + callback + " on '" +
           component.gameObject().name() + "'";
}

// The catch-all keeps one failing callback from ending the pass that called it. Flags a caller set
// beforehand stay set, so an Awake or Start that throws is not tried again. The text is built only
// after a throw, which leaves the normal path free of string work.
template <class F>
void Guarded(Component& component, const char* callback, F&& fn) {
    try {
        fn();
    } catch (...) {
        Debug::LogThrown(Describe(component, callback), std::current_exception());
    }
}

// Destroy has been requested for the component, its object or an ancestor:
// it gets no more frame callbacks. The walk up the hierarchy is only needed
// while some object's destroy is pending.
bool AwaitingDestroy(const Component& c, bool objectDestroysPending) {
    if (c.isDestroying()) {
        return true;
    }
    if (!objectDestroysPending) {
        return false;
    }
    // RequestDestroy marks only the object it is given; descendants are marked later, in
    // RunDestroyCallbacks. Until then the child of a dying panel can be recognised only by
    // climbing to the marked parent.
    for (const Transform* t = &c.gameObject().transform(); t != nullptr; t = t->parent()) {
        if (t->gameObject().isDestroying()) {
            return true;
        }
    }
    return false;
}

// The positions in a callback list (the updaters or the late updaters) of the
// components that are live, kept while the world's structure stays the same:
// every change of a component's live flag moves the structure on. A frame's
// pass then visits only these, so the components of hidden objects (a closed
// panel's buttons and labels, which never ran and so never showed they have no
// callback) cost a frame nothing.
template <int Pass>
struct LiveCallers final : World::Extension {
    std::uint64_t generation = 0;  // 0: to be worked out
    // Address and size of the list the positions were taken from. They back up the generation,
    // which does not move when a pass drops idle entries from its list.
    const Component* const* data = nullptr;
    std::size_t size = 0;
    std::vector<std::uint32_t> positions;

    template <class IsLive>
    void Refresh(const std::vector<Component*>& callers, std::uint64_t now, IsLive isLive) {
        if (generation == now && data == callers.data() && size == callers.size())
            return;
        // With callers A, B, C, D of which B and D are live, positions becomes 1, 3.
        positions.clear();
        for (std::size_t i = 0; i < callers.size(); ++i) {
            if (isLive(*callers[i]))
                positions.push_back(static_cast<std::uint32_t>(i));
        }
        generation = now;
        data = callers.data();
        size = callers.size();
    }
};

}  // namespace

World::World() {
    // The first world takes the slot. One made while it is taken leaves it alone, and the
    // destructor gives the slot up only if it holds it.
    if (gCurrentWorld == nullptr) {
        gCurrentWorld = this;
    }
}

World::~World() {
    // Extensions and registries go while the components still exist, so the component pointers
    // they hold do not outlast them. No OnDisable or OnDestroy runs in this destructor; DestroyAll
    // is what delivers those.
    extensions_.clear();
    registries_.clear();
    // Links first, so no destructor walks into an object already freed.
    for (auto& object : objects_) {
        object->transform_->parent_ = nullptr;
        object->transform_->children_.clear();
    }
    objects_.clear();
    if (gCurrentWorld == this) {
        gCurrentWorld = nullptr;
    }
}

World* World::Current() {
    return gCurrentWorld;
}

void World::Guard(Component& component, const char* callback, const std::function<void()>& fn) {
    Guarded(component, callback, fn);
}

GameObject& World::CreateGameObject(std::string name, Transform* parent,
                                    std::unique_ptr<Transform> transform) {
    auto object = std::make_unique<GameObject>(detail::GameObjectKey{}, std::move(name),
                                               std::move(transform));
    GameObject& ref = *object;
    ref.world_ = this;
    ref.scene_ = creationScene_;
    // Stored before SetParent and RefreshActiveState, so the object is already owned and listed
    // when these set anything off. The reference stays good if the vector grows, because the
    // vector holds pointers.
    objects_.push_back(std::move(object));
    if (parent != nullptr) {
        ref.transform().SetParent(parent, false);
    }
    ref.RefreshActiveState();
    return ref;
}

void World::RegisterComponent(Component& component) {
    // Transforms enter none of the callback lists and get no registry bits.
    if (component.isTransform_) {
        return;
    }
    NoteStructureChanged();
    behaviours_.push_back(&component);
    updaters_.push_back(&component);
    lateUpdaters_.push_back(&component);
    for (std::size_t i = 0; i < registries_.size(); ++i) {
        if (registries_[i].registry->Accepts(component)) {
            // Bit i stands for registries_[i]: a component accepted by slots 0 and 2 carries 1 + 4
            // = 5. Slots must therefore keep their index for as long as components exist.
            component.registries_ |= 1u << i;
        }
    }
}

ComponentRegistryBase& World::AddRegistry(const std::type_info& info,
                                          std::unique_ptr<ComponentRegistryBase> registry) {
    const std::size_t index = registries_.size();
    // The masks give each registry one of 32 bits, so index 31 is the last that fits; shifting a
    // 32-bit value by 32 would be undefined.
    if (index >= 32) {
        throw std::logic_error("[Engine] more than 32 component types are kept in registries");
    }
    // A registry is made on the first ask, when components may already exist, so it is filled from
    // behaviours_ here in creation order. Components attached later are matched in
    // RegisterComponent.
    for (Component* component : behaviours_) {
        if (registry->Accepts(*component)) {
            component->registries_ |= 1u << index;
            if (component->live_) {
                registry->Add(*component);
                component->gameObject_->liveRegistries_ |= 1u << index;
            }
        }
    }
    registries_.push_back({&info, std::type_index(info), std::move(registry)});
    return *registries_.back().registry;
}

void World::RefreshLiveMask(GameObject& object) {
    std::uint32_t mask = 0;
    // Worked out afresh from all the object's components, because two of them can share a bit:
    // turning one off must not clear the bit while the other is live.
    for (const auto& component : object.components_) {
        if (component->live_) {
            mask |= component->registries_;
        }
    }
    object.liveRegistries_ = mask;
}

void World::SetLive(Component& component, bool live) {
    // Set first, since RefreshLiveMask reads the flag.
    component.live_ = live;
    NoteStructureChanged();
    if (component.registries_ != 0) {
        RefreshLiveMask(*component.gameObject_);
    }
    // Takes the bits from the lowest up and stops when the rest is zero: a mask of 5 (binary 101)
    // reaches slots 0 and 2.
    for (std::uint32_t bits = component.registries_, i = 0; bits != 0; bits >>= 1, ++i) {
        if ((bits & 1u) != 0) {
            if (live) {
                registries_[i].registry->Add(component);
            } else {
                registries_[i].registry->Remove(component);
            }
        }
    }
}

void World::QueueStart(Component& component) {
    // startQueued_ keeps a component that is turned off and on again before RunStarts from being
    // queued twice; started_ keeps one that has had its Start from being queued again.
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        startQueue_.emplace_back(&component);
    }
}

void World::RefreshComponent(Component& c) {
    if (c.isTransform_ || c.doomed_) {
        return;
    }
    GameObject& object = *c.gameObject_;
    if (!c.awakened_ && object.activeInHierarchy() && !object.isDestroying()) {
        // Set before the call, so a refresh set off from inside Awake does not run Awake again.
        c.awakened_ = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
    }
    // Worked out after Awake, which may have disabled the component, deactivated its object or
    // asked for a destroy.
    bool shouldBeLive = c.awakened_ && c.enabled_ && object.activeInHierarchy() &&
                        !c.isDestroying() && !object.isDestroying();
    // Both branches act only on a change, so repeated calls with nothing new do nothing. SetLive
    // comes before the callback, so OnEnable and OnDisable find the registries up to date and a
    // nested refresh compares against the new state.
    if (shouldBeLive && !c.live_) {
        SetLive(c, true);
        QueueStart(c);
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!shouldBeLive && c.live_) {
        SetLive(c, false);
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void World::RequestDestroy(Object& object) {
    // A repeated request is dropped, so each object is queued once.
    if (object.destroying_) {
        return;
    }
    if (auto* component = dynamic_cast<Component*>(&object); component && component->isTransform_) {
        Debug::LogError("[Engine] The Transform of '" + component->name() +
                        "' cannot be destroyed on its own; destroy its GameObject");
        return;
    }
    object.destroying_ = true;
    NoteStructureChanged();
    if (dynamic_cast<GameObject*>(&object) != nullptr) {
        // Tells AwaitingDestroy that the climb through the parents is now needed. A component's
        // own destroy does not set this, since the component's flag is tested first.
        objectDestroysPending_ = true;
    }
    destroyQueue_.emplace_back(&object);
}

void World::DestroyScene(const Scene& scene) {
    // Roots are enough, as RunDestroyCallbacks goes down to the children.
    for (GameObject* root : RootObjectsOf(&scene)) {
        RequestDestroy(*root);
    }
}

void World::RunDestroyCallbacks(Component& c) {
    // Marked first, so a RefreshComponent from within OnDisable cannot make the component live
    // again.
    c.destroying_ = true;
    if (c.live_) {
        SetLive(c, false);
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
    // OnDestroy is for components that had their Awake; one whose object was never active is
    // doomed without a call. Setting doomed_ before the call keeps OnDestroy to a single run, and
    // RefreshComponent ignores the component from then on.
    if (c.awakened_ && !c.doomed_) {
        c.doomed_ = true;
        Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    c.doomed_ = true;
}

void World::RunDestroyCallbacks(GameObject& object) {
    // Parent first, then children; components in attach order. Children added
    // by the callbacks themselves are caught by the loop.
    if (object.doomed_) {
        // Already handled, for instance when a parent and its child were both queued and the
        // parent came first.
        return;
    }
    object.destroying_ = true;
    object.doomed_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.isTransform_) {
            RunDestroyCallbacks(c);
        } else {
            c.destroying_ = true;
            c.doomed_ = true;
        }
    }
    for (std::size_t i = 0; i < object.transform_->children_.size(); ++i) {
        RunDestroyCallbacks(object.transform_->children_[i]->gameObject());
    }
}

void World::ApplyDestroys() {
    while (!destroyQueue_.empty()) {
        std::vector<Handle<Object>> batch;
        // Requests made by callbacks land in the emptied queue and form the next batch, so the
        // loop ends once a round queues nothing more.
        batch.swap(destroyQueue_);
        // Orphans lose the rectangle they were measured in.
        NoteRectsChanged();
        NoteStructureChanged();
        std::vector<std::unique_ptr<Component>> graveyard;
        std::vector<Handle<GameObject>> orphans;
        for (const auto& handle : batch) {
            Object* target = handle.Get();
            // The target may have been freed in an earlier round, say as the child of an object
            // destroyed then; its handle is empty by now.
            if (target == nullptr) {
                continue;
            }
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                RunDestroyCallbacks(*object);
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                // A doomed object takes its components with it, so only a component leaving a
                // surviving object needs its own callbacks here.
                if (!component->gameObject_->doomed_) {
                    RunDestroyCallbacks(*component);
                }
            }
        }
        // Nothing below runs game code until the objects are freed.
        std::erase_if(behaviours_, [](Component* c) { return c->doomed_; });
        std::erase_if(updaters_, [](Component* c) { return c->doomed_; });
        std::erase_if(lateUpdaters_, [](Component* c) { return c->doomed_; });
        for (auto& object : objects_) {
            if (object->doomed_) {
                continue;
            }
            auto& list = object->components_;
            // Components destroyed on their own move to the graveyard, which keeps them allocated
            // until their handles have been emptied below. The moves leave null slots, which
            // erase_if closes up without changing the order of the rest.
            for (auto& component : list) {
                if (component->doomed_) {
                    graveyard.push_back(std::move(component));
                }
            }
            std::erase_if(list, [](const std::unique_ptr<Component>& c) { return c == nullptr; });
        }
        // Unlink the dead from the living both ways: callbacks may have moved
        // objects in or out of a dying hierarchy.
        for (auto& object : objects_) {
            if (!object->doomed_) {
                continue;
            }
            Transform& t = *object->transform_;
            if (t.parent_ != nullptr && !t.parent_->gameObject().doomed_) {
                auto& siblings = t.parent_->children_;
                siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
                t.parent_->OnChildrenChanged();
            }
            // A living child of a dying object becomes a root. It is remembered by handle because
            // it is looked up again only after destructors have run.
            for (Transform* child : t.children_) {
                if (!child->gameObject().doomed_) {
                    child->parent_ = nullptr;
                    orphans.push_back(Handle<GameObject>(child->gameObject()));
                }
            }
        }
        // Handles turn empty before any destructor runs.
        for (auto& object : objects_) {
            if (object->doomed_) {
                object->transform_->parent_ = nullptr;
                object->transform_->children_.clear();
                object->anchor_->alive = false;
                for (auto& component : object->components_) {
                    component->anchor_->alive = false;
                }
            }
        }
        for (auto& component : graveyard) {
            component->anchor_->alive = false;
        }
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->doomed_; });
        graveyard.clear();
        // Done after the freeing, because a change of activity can run callbacks: an orphan no
        // longer takes its activity or placement from the old parent. Destroys queued here are
        // picked up by the next round.
        for (const auto& orphan : orphans) {
            if (GameObject* object = orphan.Get()) {
                object->transform_->MarkDirty();
                object->RefreshActiveState();
            }
        }
    }
    // Cleared only once the queue is empty, so AwaitingDestroy keeps climbing the parents for as
    // long as a marked object may still exist.
    objectDestroysPending_ = false;
}

void World::DestroyAll() {
    // OnDestroy may create objects; give those their turn too, a few rounds
    // at most.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        // RequestDestroy only marks and queues, so objects_ does not change under this loop.
        for (auto& object : objects_) {
            if (object->transform_->parent_ == nullptr) {
                RequestDestroy(*object);
            }
        }
        ApplyDestroys();
    }
    startQueue_.clear();
}

void World::RunStarts() {
    while (!startQueue_.empty()) {
        std::vector<Handle<Component>> batch;
        // Components enabled by a Start go into the emptied queue and get their own Start within
        // this same call.
        batch.swap(startQueue_);
        for (const auto& handle : batch) {
            Component* c = handle.Get();
            if (c == nullptr) {
                continue;
            }
            // Cleared before the test, so a component skipped for being disabled can be queued
            // again when it is next enabled.
            c->startQueued_ = false;
            if (!c->started_ && c->live_ && !AwaitingDestroy(*c, objectDestroysPending_)) {
                c->started_ = true;
                Guarded(*c, "Start", [&] { c->Start(); });
            }
        }
    }
}

void World::RunUpdates() {
    // Components added during the pass are not started yet, so the bound
    // taken here never misses one that should run.
    const std::size_t count = updaters_.size();
    bool idleFound = false;
    auto run = [&](Component* c) {
        if (c->live_ && c->started_ && !AwaitingDestroy(*c, objectDestroysPending_)) {
            Guarded(*c, "Update", [&] { c->Update(); });
            // Read after the call, since a component has to run once before it shows that it has
            // no Update.
            idleFound = idleFound || c->noUpdate_;
        }
    };
    // Extend finds state by type, so LiveCallers<0> here and LiveCallers<1> in the late pass are
    // kept apart.
    auto& live = Extend<LiveCallers<0>>();
    live.Refresh(updaters_, structureGeneration_, [](const Component& c) { return c.live_; });
    // While no callback changes the structure, the live ones are all there is
    // to run; after a change, the rest of the list is gone through as it is.
    std::size_t next = count;
    for (const std::uint32_t i : live.positions) {
        run(updaters_[i]);
        if (structureGeneration_ != live.generation) {
            // With five updaters and positions 1 and 3, a structure change made by number 1 sets
            // next to 2, and numbers 2, 3 and 4 are then tested one by one. A component it enabled
            // at 4 thus runs in this pass, while one at 0 waits for the next.
            next = i + 1;
            break;
        }
    }
    for (; next < count; ++next)
        run(updaters_[next]);
    if (idleFound) {
        // Entries are removed only after the pass, as the loops above go by index. The removal
        // shifts positions without moving the structure generation, so the cache is reset to 0,
        // which the world's counter, starting at 1, does not match.
        std::erase_if(updaters_, [](Component* c) { return c->noUpdate_; });
        live.generation = 0;
    }
}

// Works as RunUpdates does, but with its own list, flag and cached positions, so a component
// without a LateUpdate leaves this pass and keeps its Update.
void World::RunLateUpdates() {
    const std::size_t count = lateUpdaters_.size();
    bool idleFound = false;
    auto run = [&](Component* c) {
        if (c->live_ && c->started_ && !AwaitingDestroy(*c, objectDestroysPending_)) {
            Guarded(*c, "LateUpdate", [&] { c->LateUpdate(); });
            idleFound = idleFound || c->noLateUpdate_;
        }
    };
    auto& live = Extend<LiveCallers<1>>();
    live.Refresh(lateUpdaters_, structureGeneration_, [](const Component& c) { return c.live_; });
    std::size_t next = count;
    for (const std::uint32_t i : live.positions) {
        run(lateUpdaters_[i]);
        if (structureGeneration_ != live.generation) {
            next = i + 1;
            break;
        }
    }
    for (; next < count; ++next)
        run(lateUpdaters_[next]);
    if (idleFound) {
        std::erase_if(lateUpdaters_, [](Component* c) { return c->noLateUpdate_; });
        live.generation = 0;
    }
}

void World::SendApplicationPause(bool paused) {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = behaviours_[i];
        // started_ is not asked for, so a live component whose Start is still to come is told as
        // well.
        if (c->live_ && !AwaitingDestroy(*c, objectDestroysPending_)) {
            Guarded(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
        }
    }
}

void World::SendApplicationQuit() {
    // Going by index up to the count taken here, the loop bears a callback that attaches
    // components: the vector may grow, and the new ones are not called.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = behaviours_[i];
        if (c->live_ && !AwaitingDestroy(*c, objectDestroysPending_)) {
            Guarded(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
        }
    }
}

std::vector<GameObject*> World::RootObjectsOf(const Scene* scene) const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        // An object between its destroy callbacks and its freeing is left out. A null scene
        // selects the roots that carry no scene.
        if (object->transform_->parent_ == nullptr && object->scene_ == scene && !object->doomed_) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

}  // namespace engine
