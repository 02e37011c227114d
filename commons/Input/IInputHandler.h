// What every receiver of pointer input hears when its input switches off.
#pragma once

namespace korvel::Commons::Input {

class IInputHandler {
public:
    virtual ~IInputHandler() = default;
    virtual void HandleInputDeactivated() = 0;
};

}  // namespace korvel::Commons::Input
