// Starting, following and lifting the floating joystick.
#include "commons/Input/FloatingJoystickInput.h"

#include "engine/input/Input.h"

namespace korvel::Commons::Input {

// A press starts the joystick, then Update polls the pointer each frame: while it is held the
// visual gets its position, and once it is gone both visual and handler hear a lift. Deflections
// reach the handler separately, through SendValueToInputHandler. joystickStarted ties the steps
// together, and a level end clears it.
std::optional<engine::Vector2> FloatingJoystickInput::IsStillUsingJoystick() {
    if (engine::Input::touchSupported()) {
        for (int i = 0; i < engine::Input::touchCount(); ++i) {
            const engine::Touch touch = engine::Input::GetTouch(i);
            // Matched by finger id, not by index, so another finger that stays down does not keep
            // the joystick going.
            if (touch.fingerId == 0)
                return touch.position;
        }
        return std::nullopt;
    }
    if (!engine::Input::GetMouseButton(0))
        return std::nullopt;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return engine::Vector2{mouse.x, mouse.y};
}

void FloatingJoystickInput::OnPointerDown(engine::PointerEventData& data) {
    if (!ShouldProcessInput(data))
        return;
    if (visualHandler != nullptr)
        visualHandler->HandleJoystickStart(data.position);
    if (IJoystickInputHandler* handler = Handler())
        handler->HandleJoystickStart();
    joystickStarted = true;
}

void FloatingJoystickInput::Update() {
    if (!joystickStarted)
        return;
    if (const std::optional<engine::Vector2> at = IsStillUsingJoystick()) {
        if (visualHandler != nullptr)
            visualHandler->HandleJoystickInput(*at);
        return;
    }
    // Cleared at once so that one release gives one lift.
    joystickStarted = false;
    if (visualHandler != nullptr)
        visualHandler->HandleJoystickLift();
    if (IJoystickInputHandler* handler = Handler())
        handler->HandleJoystickLift();
}

void FloatingJoystickInput::LevelEnded() {
    BaseSinglePointerInput::LevelEnded();
    // Keeps Update from reporting a lift after the level has ended; the handler has already heard
    // HandleInputDeactivated from the base.
    joystickStarted = false;
    if (visualHandler != nullptr)
        visualHandler->HandleJoystickDeactivated();
}

void FloatingJoystickInput::SendValueToInputHandler(engine::Vector2 diff) {
    if (IJoystickInputHandler* handler = Handler())
        handler->HandleJoystickInput({diff.x, diff.y, 0.0f});
}

}  // namespace korvel::Commons::Input
