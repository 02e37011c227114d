// The receiver of joystick input: its start, each deflection in world space and its lift.
#pragma once

#include "commons/Input/IInputHandler.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::Input {

class IJoystickInputHandler : public IInputHandler {
public:
    virtual void HandleJoystickStart() = 0;
    virtual void HandleJoystickInput(engine::Vector3 worldDelta) = 0;
    virtual void HandleJoystickLift() = 0;
};

}  // namespace korvel::Commons::Input
