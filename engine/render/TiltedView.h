// A tilted orthographic view of a scene of flat things: the ground is the x-y
// plane (x east, y north), z is up. The view turns the scene by `yaw` about
// the vertical, then looks down at it from the south at `pitch` above the
// horizon (90: straight down, 0: level), with no perspective. Points come out
// in screen pixels (y down) with a depth, greater farther from the viewer.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/DrawItem.h"

namespace engine {

struct TiltedPoint {
    DrawPoint screen;
    float depth = 0.0f;
};

class TiltedView {
public:
    // origin: where the scene's (0, 0, 0) lands on screen; scale: pixels per
    // scene unit; angles in degrees.
    TiltedView(DrawPoint origin, float scale, float yawDegrees, float pitchDegrees);

    [[nodiscard]] TiltedPoint Project(Vector3 point) const;
    // The unit vector from the scene towards the viewer.
    [[nodiscard]] Vector3 TowardsViewer() const { return towardsViewer_; }
    [[nodiscard]] float Scale() const { return scale_; }

private:
    DrawPoint origin_;
    float scale_;
    float cosYaw_, sinYaw_;
    float cosPitch_, sinPitch_;
    Vector3 towardsViewer_;
};

}  // namespace engine
