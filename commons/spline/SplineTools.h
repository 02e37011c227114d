// Distance from a point to the infinite line through a 3D segment.
#pragma once

#include <utility>

#include "engine/math/Vector3.h"

namespace korvel::Commons::Utility::Spline {

class SplineTools {
public:
    // Squared distance; hands back the foot point and t, the signed distance
    // along the line from the segment's first end (not a fraction, not clamped).
    static float PDistanceToSegmentSq3d(const std::pair<engine::Vector3, engine::Vector3>& segment,
                                        engine::Vector3 p, engine::Vector3& point, double& t) {
        const engine::Vector3 a = segment.first;
        const engine::Vector3 dir = (segment.second - a) / (segment.second - a).magnitude();
        t = engine::Vector3::Dot(dir, p - a);
        point = a + dir * static_cast<float>(t);
        return (p - point).sqrMagnitude();
    }
};

}  // namespace korvel::Commons::Utility::Spline
