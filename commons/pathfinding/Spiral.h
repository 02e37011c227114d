// An Archimedean spiral in the local x-y plane, kept as a table of points at
// equal angle steps (radius growing linearly with the angle) that grows by
// 8192 entries whenever a query runs past its end, with interpolated point
// and radius look-ups and arc lengths walked in steps of about 0.001.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace korvel::Commons::Utility {

class Spiral {
public:
    static constexpr int DEFAULT_ARRAY_SIZE = 8192;
    // The most entries the table may grow to (256 MiB of points and radii).
    static constexpr long long kMaxTableSize = 1LL << 24;

    // Throws std::invalid_argument for a starting radius of 0 or less (the
    // arc walks step by 0.001 / radius) or an angular resolution of 0 or less.
    Spiral(float startingPoint, float armDistanceAffector, float angularResolution);

    void Generate();
    bool IsReady() const { return !points_.empty(); }
    void Kill();

    // (point, radius) at an angle of 0 or more. Throws std::invalid_argument
    // for a negative angle, std::length_error for an angle so large that the
    // table would outgrow kMaxTableSize, and std::logic_error before Generate.
    std::pair<engine::Vector3, float> GetLocalPointAtAngle(float angle);
    float GetArcLengthBetweenAngles(float startingAngle, float endingAngle);
    float GetArcExtremityAngle(float startingAngle, float length);

    float Theta = 0.0f;
    float AngularResolution() const { return angularResolution_; }
    const std::vector<engine::Vector3>& Points() const { return points_; }
    const std::vector<float>& RadiiAtPoint() const { return radii_; }

private:
    void CalculatePoints(int start, int end);
    void ExtendSelf();
    // Steps along the curve from an angle while goOn(angle, arc so far)
    // holds; hands back the angle reached and the arc walked.
    std::pair<float, float> Walk(float startingAngle,
                                 const std::function<bool(float, float)>& goOn);

    float armDistanceAffector_ = 0.04f;
    float startingPoint_ = 0.0f;
    float angularResolution_ = 0.0f;
    std::vector<engine::Vector3> points_;
    std::vector<float> radii_;
};

}  // namespace korvel::Commons::Utility
