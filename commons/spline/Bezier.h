// One cubic Bezier curve on four control points: point, first derivative,
// a cheap length estimate, and sampling at equal chord spacing with a
// transported frame (tangent, normal, binormal) at every sample.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace korvel::Commons::Utility::Spline {

class Bezier {
public:
    // The samples of one curve; lengths are cumulative from the curve's start.
    struct Samples {
        std::vector<engine::Vector3> points;
        std::vector<engine::Vector3> derivatives;
        std::vector<engine::Vector3> tangents;
        std::vector<float> lengths;
        std::vector<engine::Vector3> normals;
        std::vector<engine::Vector3> binormals;
    };

    // t is clamped to [0, 1].
    static engine::Vector3 GetPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                    engine::Vector3 p3, float t);
    static engine::Vector3 GetFirstDerivative(engine::Vector3 p0, engine::Vector3 p1,
                                              engine::Vector3 p2, engine::Vector3 p3, float t);
    // The full chord plus half the control polygon; it only sets the
    // parameter step of the sampling.
    static float GetLengthEstimation(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                     engine::Vector3 p3);
    // Samples segmentLength apart along the chords, the first that far from
    // p0 (p0 itself is not emitted) and the last exactly at p3; the frame is
    // carried on from lastNormal and lastBinormal, which are updated.
    static Samples RenderBezierByLength(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                        engine::Vector3 p3, engine::Vector3& lastBinormal,
                                        engine::Vector3& lastNormal, float segmentLength,
                                        float accuracy);
};

}  // namespace korvel::Commons::Utility::Spline
