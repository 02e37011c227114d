// The rule the pickers use to choose one of several cast hits: the hit nearest the camera
// along the ray that is also nearer the ray's line than every hit taken before it. The first
// hit is always taken, so it wins ties.
#pragma once

#include <algorithm>
#include <limits>

#include "commons/utilities/TovikUtility.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::Physics::RayCasting {

class NearestHitToRay {
public:
    NearestHitToRay() = delete;

    // pointOf(i) gives hit i's point. Returns the index of the chosen hit, -1 when hitCount
    // is 0.
    template <class PointOf>
    static int Find(const engine::Ray& ray, int hitCount, PointOf&& pointOf) {
        float bestAlong = std::numeric_limits<float>::max();
        float bestOffSquared = std::numeric_limits<float>::max();
        int chosen = -1;
        const engine::Vector3 lineEnd = ray.origin + ray.direction;
        for (int i = 0; i < hitCount; ++i) {
            const engine::Vector3 point = pointOf(i);
            float along = 0.0f;
            const engine::Vector3 projected =
                Utility::TovikUtility::ProjectPointOnLine(point, ray.origin, lineEnd, along, false);
            along = std::max(along, 0.0f);
            const float offSquared = (point - projected).sqrMagnitude();
            if (along < bestAlong && offSquared < bestOffSquared) {
                bestAlong = along;
                bestOffSquared = offSquared;
                chosen = i;
            }
        }
        return chosen;
    }
};

}  // namespace korvel::Commons::Physics::RayCasting
