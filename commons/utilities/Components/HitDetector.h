// Hands the contacts that begin on its object to a callback. The engine reports contacts as
// trigger entries, so a contact here is another collider entering this object's trigger.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerHandler.h"

namespace korvel::Commons::Utility {

class HitDetector final : public engine::Component, public engine::ITriggerHandler {
public:
    void Setup(std::function<void(engine::Collider&)> callback) {
        onCollisionCallback = std::move(callback);
    }
    void Kill() { onCollisionCallback = nullptr; }

    void OnTriggerEnter(engine::Collider& other) override {
        if (onCollisionCallback)
            onCollisionCallback(other);
    }
    void OnTriggerExit(engine::Collider&) override {}

private:
    std::function<void(engine::Collider&)> onCollisionCallback;
};

}  // namespace korvel::Commons::Utility
