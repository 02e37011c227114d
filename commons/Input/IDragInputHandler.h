// The receiver of drag input: where a press started, each move (in the input's local space,
// limited per frame) and the release.
#pragma once

#include "commons/Input/IInputHandler.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::Input {

class IDragInputHandler : public IInputHandler {
public:
    virtual void HandleDragStart(engine::Vector3 worldPosition, engine::Vector2 screenPosition) = 0;
    virtual void HandleDragInput(engine::Vector3 delta) = 0;
    virtual void HandleDragStop() = 0;
};

}  // namespace korvel::Commons::Input
