// Finding the object that handles an event and calling its handlers. The
// handler is looked for from an object up through its parents; on the first
// object that has one, every enabled component implementing it is called,
// in component order. An exception from a handler is logged with its object
// and the others still run.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

class ExecuteEvents {
public:
    template <class THandler>
    static bool HasHandler(const GameObject& object) {
        for (Component* component : object.components()) {
            if (dynamic_cast<THandler*>(component) != nullptr && component->isActiveAndEnabled()) {
                return true;
            }
        }
        return false;
    }

    // The nearest object from `start` upwards with a THandler; null when none.
    template <class THandler>
    static GameObject* GetEventHandler(GameObject* start) {
        for (Transform* t = start != nullptr ? &start->transform() : nullptr; t != nullptr;
             t = t->parent()) {
            if (HasHandler<THandler>(t->gameObject())) {
                return &t->gameObject();
            }
        }
        return nullptr;
    }

    // Calls `call` on every enabled THandler of the object; false when it has none.
    template <class THandler>
    static bool Execute(GameObject* object, const char* callback,
                        const std::function<void(THandler&)>& call) {
        if (object == nullptr) {
            return false;
        }
        bool any = false;
        for (Component* component : object->components()) {
            auto* handler = dynamic_cast<THandler*>(component);
            if (handler == nullptr || !component->isActiveAndEnabled()) {
                continue;
            }
            any = true;
            World::Guard(*component, callback, [&] { call(*handler); });
        }
        return any;
    }

    // Execute on the nearest handling object from `start` upwards; returns it.
    template <class THandler>
    static GameObject* ExecuteHierarchy(GameObject* start, const char* callback,
                                        const std::function<void(THandler&)>& call) {
        GameObject* target = GetEventHandler<THandler>(start);
        Execute<THandler>(target, callback, call);
        return target;
    }
};

}  // namespace engine
