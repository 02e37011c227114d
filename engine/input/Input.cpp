// Polled pointer state read from the running engine's event system.
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

#include "engine/input/EventSystem.h"

namespace engine {

// Each query fetches the current event system anew and keeps no state here, so the answers are
// what that system holds for the frame. Without an engine the button queries return false and the
// position is a default Vector3, so callers need no null check.
bool Input::GetMouseButton(int button) {
    const EventSystem* system = EventSystem::current();
    return system != nullptr && system->GetMouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    const EventSystem* system = EventSystem::current();
    return system != nullptr && system->GetMouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    const EventSystem* system = EventSystem::current();
    return system != nullptr && system->GetMouseButtonUp(button);
}

Vector3 Input::mousePosition() {
    const EventSystem* system = EventSystem::current();
    if (system == nullptr) {
        return {};
    }
    const Vector2 p = system->mousePosition();
    return {p.x, p.y, 0.0f};
}

// Index 0 throws too, so callers must check touchCount() before asking.
Touch Input::GetTouch(int index) {
    throw std::out_of_range("[Input] there is no touch " + std::to_string(index) +
                            ": touchCount is 0");
}

}  // namespace engine
