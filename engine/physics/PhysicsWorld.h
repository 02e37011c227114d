// The running engine's colliders, in the order they were enabled, and the
// trigger contacts between them. Queries (Physics2D, Physics) read the
// lists; once per frame, before the updates, trigger contacts that began or
// ended since the last frame are reported to ITriggerHandler components of
// both objects. A contact that ends because one side was destroyed is not
// reported.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class Engine;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running engine's; throws std::logic_error without an engine.
    static PhysicsWorld& Get();

    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void Register(Collider& collider);
    void Unregister(Collider& collider);

    // Enabled colliders, earliest registered first.
    const std::vector<Collider2D*>& colliders2D() const { return colliders2D_; }
    const std::vector<Collider*>& colliders() const { return colliders_; }

    // Compares this frame's trigger contacts with the last frame's and
    // reports the changes; the frame loop calls it.
    void UpdateTriggers();

private:
    struct Contact {
        std::uint64_t first = 0;  // registration orders, first < second
        std::uint64_t second = 0;
        Handle<Collider> a;
        Handle<Collider> b;
        bool operator<(const Contact& o) const {
            return first != o.first ? first < o.first : second < o.second;
        }
        bool SamePair(const Contact& o) const { return first == o.first && second == o.second; }
    };

    static void Tell(Collider& receiver, Collider& other, bool entered);

    std::vector<Collider2D*> colliders2D_;
    std::vector<Collider*> colliders_;
    std::uint64_t nextRegistration_ = 1;
    std::vector<Contact> contacts_;  // sorted
    Subscription input_;
};

}  // namespace engine
