// Registration of raycasters with the event system.
#include "engine/input/BaseRaycaster.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"

namespace engine {

BaseRaycaster::~BaseRaycaster() {
    if (registration_ != 0) {
        // Only when the object went without OnDisable; an engine already
        // closing its services has no list left to leave.
        try {
            if (Engine* engine = Engine::Current()) {
                engine->Service<EventSystem>().UnregisterRaycaster(*this);
            }
        } catch (...) {
        }
    }
}

float BaseRaycaster::SortPriority() const {
    const Camera* camera = eventCamera();
    return camera != nullptr ? camera->depth() : 0.0f;
}

void BaseRaycaster::OnEnable() {
    if (EventSystem* system = EventSystem::current()) {
        system->RegisterRaycaster(*this);
    }
}

void BaseRaycaster::OnDisable() {
    if (EventSystem* system = EventSystem::current()) {
        system->UnregisterRaycaster(*this);
    }
}

}  // namespace engine
