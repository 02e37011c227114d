// The forward ray cast against objects on layer 12.
#pragma once

#include "commons/physics/RayCasting/DrawRayCastSegmentBase.h"

namespace korvel::Commons::Physics::RayCasting {

class DrawRayCastSegment final : public DrawRayCastSegmentBase {
public:
    DrawRayCastSegment() : DrawRayCastSegmentBase(12) {}
};

}  // namespace korvel::Commons::Physics::RayCasting
