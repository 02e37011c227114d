// The on-screen joystick that follows the pointer of a floating joystick.
#pragma once

#include "engine/math/Vector2.h"

namespace korvel::Commons::Input {

class IFloatingJoystickVisualHandler {
public:
    virtual ~IFloatingJoystickVisualHandler() = default;
    virtual void HandleJoystickStart(engine::Vector2 screenPosition) = 0;
    virtual void HandleJoystickInput(engine::Vector2 screenPosition) = 0;
    virtual void HandleJoystickLift() = 0;
    virtual void HandleJoystickDeactivated() = 0;
};

}  // namespace korvel::Commons::Input
