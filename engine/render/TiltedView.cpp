// The tilted view's projection.
#include "engine/render/TiltedView.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

TiltedView::TiltedView(DrawPoint origin, float scale, float yawDegrees, float pitchDegrees)
    : origin_(origin),
      scale_(scale),
      cosYaw_(std::cos(yawDegrees * Mathf::Deg2Rad)),
      sinYaw_(std::sin(yawDegrees * Mathf::Deg2Rad)),
      cosPitch_(std::cos(pitchDegrees * Mathf::Deg2Rad)),
      sinPitch_(std::sin(pitchDegrees * Mathf::Deg2Rad)) {
    // The viewer stands to the south of the turned scene (-y), raised by the
    // pitch; turned back into the scene's axes.
    const float northward = -cosPitch_;
    towardsViewer_ = Vector3(sinYaw_ * northward, cosYaw_ * northward, sinPitch_);
}

TiltedPoint TiltedView::Project(Vector3 point) const {
    // Turn about the vertical: x across the screen, y away from the viewer.
    const float across = point.x * cosYaw_ - point.y * sinYaw_;
    const float away = point.x * sinYaw_ + point.y * cosYaw_;
    TiltedPoint out;
    out.screen.x = origin_.x + across * scale_;
    out.screen.y = origin_.y - (away * sinPitch_ + point.z * cosPitch_) * scale_;
    out.depth = away * cosPitch_ - point.z * sinPitch_;
    return out;
}

}  // namespace engine
