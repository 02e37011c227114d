// Implemented by a component that wants to hear when another collider comes
// into or leaves a trigger collider on its object, or when its own object's
// collider comes into or leaves a trigger. Contacts are looked at once per
// frame, before the updates.
#pragma once

namespace engine {

class Collider;

class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider& other) = 0;
};

}  // namespace engine
