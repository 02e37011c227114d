// The receiver of taps.
#pragma once

#include "commons/Input/IInputHandler.h"
#include "engine/math/Vector2.h"

namespace korvel::Commons::Input {

class ITapInputHandler : public IInputHandler {
public:
    virtual void HandleTap(engine::Vector2 screenPosition) = 0;
};

}  // namespace korvel::Commons::Input
