// Collider lists and trigger contacts.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

namespace {

// Keeps the lists of enabled colliders and turns trigger overlaps into enter and exit calls.
// Colliders add and remove themselves, each taking a growing registration number that ranks query
// results and identifies contacts. In the input phase UpdateTriggers rebuilds the set of touching
// pairs, compares it with the set kept from the previous run, and tells both objects of each pair
// what changed. The set is stored before any handler runs, so handlers act on a world whose
// contacts are already up to date.
bool Touching(const ColliderShape& a, const ColliderShape& b) {
    return std::visit(
        [](const auto& x, const auto& y) -> bool {
            using X = std::decay_t<decltype(x)>;
            using Y = std::decay_t<decltype(y)>;
            // Sphere against box is passed on with the box first; the other combinations keep
            // their order.
            if constexpr (std::is_same_v<X, Sphere> && std::is_same_v<Y, OrientedBox>) {
                return ShapeQueries::Overlap(y, x);
            } else {
                return ShapeQueries::Overlap(x, y);
            }
        },
        a, b);
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) {
    // The callback captures this, so the world must stay at the same address while subscribed.
    input_ = engine.Phase(FramePhase::Input).SubscribeScoped([this](Engine&) { UpdateTriggers(); });
}

PhysicsWorld& PhysicsWorld::Get() {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        throw std::logic_error("[Physics] physics needs a running engine");
    }
    return engine->Service<PhysicsWorld>();
}

void PhysicsWorld::Register(Collider2D& collider) {
    // Makes repeated registration harmless: the collider stays listed once, but takes a new number
    // and moves to the end, which keeps the list in ascending order.
    Unregister(collider);
    collider.registration_ = nextRegistration_++;
    colliders2D_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider2D& collider) {
    std::erase(colliders2D_, &collider);
    collider.registration_ = 0;
}

void PhysicsWorld::Register(Collider& collider) {
    Unregister(collider);
    collider.registration_ = nextRegistration_++;
    colliders_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    std::erase(colliders_, &collider);
    // Zero marks it as unregistered, which lets the collider's destructor skip the world.
    collider.registration_ = 0;
}

void PhysicsWorld::Tell(Collider& receiver, Collider& other, bool entered) {
    for (Component* component : receiver.gameObject().components()) {
        auto* handler = dynamic_cast<ITriggerHandler*>(component);
        // Checked for each component just before its call, so one that an earlier handler disabled
        // is passed over.
        if (handler == nullptr || !component->isActiveAndEnabled()) {
            continue;
        }
        World::Guard(*component, entered ? "OnTriggerEnter" : "OnTriggerExit", [&] {
            if (entered) {
                handler->OnTriggerEnter(other);
            } else {
                handler->OnTriggerExit(other);
            }
        });
    }
}

void PhysicsWorld::UpdateTriggers() {
    std::vector<Contact> now;
    for (Collider* trigger : colliders_) {
        if (!trigger->isTrigger()) {
            continue;
        }
        const ColliderShape zone = trigger->WorldShape();
        for (Collider* other : colliders_) {
            // Colliders on the same object never make a contact with each other.
            if (other == trigger || &other->gameObject() == &trigger->gameObject()) {
                continue;
            }
            // Two triggers touching make one contact, found from either side.
            if (other->isTrigger() && other->registrationOrder() < trigger->registrationOrder()) {
                continue;
            }
            if (!Touching(zone, other->WorldShape())) {
                continue;
            }
            Collider* first = trigger;
            Collider* second = other;
            // Stores each pair with the lower number first, so it looks the same in every run:
            // trigger 7 touching collider 3 becomes (3, 7).
            if (second->registrationOrder() < first->registrationOrder()) {
                std::swap(first, second);
            }
            now.push_back({first->registrationOrder(), second->registrationOrder(), first, second});
        }
    }
    // std::set_difference needs both ranges sorted alike; contacts_ was sorted here in the
    // previous run.
    std::sort(now.begin(), now.end());

    std::vector<Contact> ended;
    // With (1, 2) and (3, 4) before and (3, 4) and (5, 6) now, (1, 2) has ended and (5, 6) has
    // begun; (3, 4) is in both and causes no call.
    std::set_difference(contacts_.begin(), contacts_.end(), now.begin(), now.end(),
                        std::back_inserter(ended));
    std::vector<Contact> began;
    std::set_difference(now.begin(), now.end(), contacts_.begin(), contacts_.end(),
                        std::back_inserter(began));
    contacts_ = std::move(now);

    // Handlers may enable, disable or destroy colliders: the lists above are
    // copies, and each side is looked up again before it is told.
    for (const Contact& contact : ended) {
        Collider* a = contact.a.Get();
        Collider* b = contact.b.Get();
        if (a != nullptr && b != nullptr) {
            Tell(*a, *b, false);
            // The first call may have destroyed either collider, so the pointers can only be used
            // again if both handles still resolve.
            if (contact.a.Get() != nullptr && contact.b.Get() != nullptr) {
                Tell(*b, *a, false);
            }
        }
    }
    // Runs after all exits, so a handler hears what it left before what it entered.
    for (const Contact& contact : began) {
        Collider* a = contact.a.Get();
        Collider* b = contact.b.Get();
        if (a != nullptr && b != nullptr) {
            Tell(*a, *b, true);
            if (contact.a.Get() != nullptr && contact.b.Get() != nullptr) {
                Tell(*b, *a, true);
            }
        }
    }
}

}  // namespace engine
