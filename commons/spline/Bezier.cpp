// Cubic Bezier evaluation and equal-spacing sampling.
#include "commons/spline/Bezier.h"

#include <algorithm>
#include <cmath>

namespace korvel::Commons::Utility::Spline {

using engine::Vector3;

// Evaluates a cubic Bezier and walks it in small parameter steps to place evenly spaced samples.
// RenderBezierByLength takes its step from GetLengthEstimation, positions from GetPoint and
// directions from GetFirstDerivative. It measures the chords between evaluated points and emits a
// sample whenever they add up to one spacing. The normal and binormal pass from sample to sample,
// and through the reference parameters on to the caller's next curve.
Vector3 Bezier::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

// The result is not normalised: at t = 0 it is 3 * (p1 - p0), so it is zero there when the first
// handle lies on its anchor.
Vector3 Bezier::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

float Bezier::GetLengthEstimation(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float chord = (p3 - p0).magnitude();
    const float polygon = (p1 - p0).magnitude() + (p2 - p1).magnitude() + (p3 - p2).magnitude();
    return chord + polygon / 2.0f;
}

Bezier::Samples Bezier::RenderBezierByLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3,
                                             Vector3& lastBinormal, Vector3& lastNormal,
                                             float segmentLength, float accuracy) {
    Samples out;
    // For control points at x = 0, 1, 2 and 3 the estimate is 3 + 3 / 2 = 4.5, so accuracy 10
    // gives n = 45 parameter steps.
    const auto n = static_cast<long long>(std::ceil(GetLengthEstimation(p0, p1, p2, p3) * accuracy));
    if (n <= 0) {
        return out;  // four coincident points: nothing to sample
    }
    const float step = 1.0f / static_cast<float>(n);
    const auto capacity = static_cast<std::size_t>(n + 1);
    out.points.reserve(capacity);
    out.derivatives.reserve(capacity);
    out.tangents.reserve(capacity);
    out.lengths.reserve(capacity);
    out.normals.reserve(capacity);
    out.binormals.reserve(capacity);

    Vector3 prev = p0;
    Vector3 lastEmitted = p0;
    Vector3 lastDerivative;
    bool emittedDerivative = false;
    float run = 0.0f;
    float total = 0.0f;
    // Half a step of slack: after a pull-back at the end the parameter comes
    // back to 1 only up to rounding, and the end must still be sampled.
    for (float t = step; t <= 1.0f + step * 0.5f;) {
        // Snaps to the end when less than a full step remains: with step 0.25, t = 0.9 is
        // evaluated at 1, so the curve's end is not stepped over.
        float tt = t + step > 1.0f ? 1.0f : t;
        const Vector3 q = GetPoint(p0, p1, p2, p3, tt);
        run += (q - prev).magnitude();
        Vector3 sample = q;
        // With spacing 1, a run of 0.8 and a next point 0.5 away give 1.3, so the sample moves
        // back 0.3. Stepping tt back makes the loop's increment land on the same parameter, so one
        // long step can yield several samples.
        if (run > segmentLength) {
            // Pull the sample back along the chord to exactly one spacing
            // after the last one, and evaluate this parameter again next.
            sample = q + (prev - q).normalized() * (run - segmentLength);
            tt -= step;
        }
        prev = sample;
        if (run >= segmentLength || tt >= 1.0f) {
            // Adds the straight distance between emitted samples, so lengths measure the polyline
            // through them and not the arc.
            total += (sample - lastEmitted).magnitude();
            out.lengths.push_back(total);
            out.points.push_back(sample);
            Vector3 d = GetFirstDerivative(p0, p1, p2, p3, tt);
            if (emittedDerivative && Vector3::Dot(d, lastDerivative) < 0.0f) {
                d = -d;
            }
            const Vector3 tangent = d.normalized();
            // Together with the next cross product this keeps the part of lastNormal perpendicular
            // to the tangent, so the frame turns without needless twist. With tangent x and
            // lastNormal y, b is -z and the normal is y again. lastNormal must be neither zero nor
            // parallel to the tangent, or the product vanishes.
            const Vector3 b = Vector3::Cross(lastNormal, tangent).normalized();
            Vector3 normal = Vector3::Cross(tangent, b);
            if (Vector3::Dot(lastNormal, normal) < 0.0f) {
                normal = -normal;
            }
            Vector3 binormal = Vector3::Cross(normal, tangent);
            // Keeps the binormal on the side of the previous one, so the lastBinormal first passed
            // in decides the handedness of the whole run.
            if (Vector3::Dot(lastBinormal, binormal) < 0.0f) {
                binormal = -binormal;
            }
            out.binormals.push_back(binormal);
            out.normals.push_back(normal);
            out.derivatives.push_back(d);
            out.tangents.push_back(tangent);
            lastBinormal = binormal;
            lastNormal = normal;
            lastDerivative = d;
            emittedDerivative = true;
            lastEmitted = sample;
            run = 0.0f;
        }
        t = tt + step;
    }
    return out;
}

}  // namespace korvel::Commons::Utility::Spline
