// Calls a handler's trigger whenever a physics body enters the trigger
// volume on this object.
#pragma once

#include <memory>

#include "commons/fx/SoundHandlerBase.h"
#include "engine/core/Component.h"
#include "engine/physics/ITriggerHandler.h"

namespace korvel::Commons::Fx {

class PhysicsTriggerSoundTrigger final : public engine::Component, public engine::ITriggerHandler {
public:
    int eventToTrigger = 0;
    std::shared_ptr<SoundHandlerBase> handler;

    void OnTriggerEnter(engine::Collider&) override {
        if (handler) {
            handler->HandleTrigger(eventToTrigger);
        }
    }
    void OnTriggerExit(engine::Collider&) override {}
};

}  // namespace korvel::Commons::Fx
