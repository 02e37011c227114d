// Payloads of effect events: every payload is a small record marked as one.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace korvel::Commons::Fx {

// Groups the payload types that travel with an effect event behind one base, so the bus can pass
// any of them as a pointer to IEventArgs. A listener has to find out the concrete type itself, for
// example with dynamic_cast. That is why several types wrap the same kind of value: a plain bool,
// an activation and a level result stay distinguishable.
struct FxArguments {
    // The marker every payload carries; a listener may get none.
    struct IEventArgs {
        // Makes the base polymorphic, which dynamic_cast needs, and lets a payload be destroyed
        // through a base pointer.
        virtual ~IEventArgs() = default;
    };

    struct FxFloatEventArgs final : IEventArgs {
        // The explicit constructor keeps a bare float from turning into a payload unnoticed.
        explicit FxFloatEventArgs(float v = 0.0f) : value(v) {}
        float value;
    };
    struct FxBoolEventArgs final : IEventArgs {
        explicit FxBoolEventArgs(bool v = false) : value(v) {}
        bool value;
    };
    struct FxStringEventArgs final : IEventArgs {
        explicit FxStringEventArgs(std::string v = {}) : value(std::move(v)) {}
        std::string value;
    };
    struct FxPositionalEventArgs final : IEventArgs {
        explicit FxPositionalEventArgs(engine::Vector3 p = {}) : position(p) {}
        engine::Vector3 position;
    };
    // The physics body that set the moment off.
    struct FxRigidbodyEventArgs final : IEventArgs {
        explicit FxRigidbodyEventArgs(engine::Handle<engine::Collider> body = nullptr)
            : rb(body) {}
        // Null unless a body was given, so a listener must check it before use.
        engine::Handle<engine::Collider> rb;
    };
    struct FxTransformAttachmentEventArgs final : IEventArgs {
        explicit FxTransformAttachmentEventArgs(engine::Handle<engine::Transform> t = nullptr)
            : xform(t) {}
        engine::Handle<engine::Transform> xform;
    };
    struct FxActivationArgs final : IEventArgs {
        explicit FxActivationArgs(bool active = false) : isActive(active) {}
        bool isActive;
    };
    struct FxLevelResultArgs final : IEventArgs {
        explicit FxLevelResultArgs(bool succeeded = false) : hasSucceeded(succeeded) {}
        bool hasSucceeded;
    };
    struct FxGuidArgs final : IEventArgs {
        explicit FxGuidArgs(int id = 0) : guid(id) {}
        int guid;
    };
};

}  // namespace korvel::Commons::Fx
