// The forward ray cast against objects on layer 11 (the camera's).
#pragma once

#include "commons/physics/RayCasting/DrawRayCastSegmentBase.h"

namespace korvel::Commons::Physics::RayCasting {

class DrawRayCastSegmentForCamera final : public DrawRayCastSegmentBase {
public:
    DrawRayCastSegmentForCamera() : DrawRayCastSegmentBase(11) {}
};

}  // namespace korvel::Commons::Physics::RayCasting
