// Interpolation from start to end by a progress p, and easing curves in
// the p -> p form. Nothing clamps p.
#pragma once

#include <cmath>
#include <functional>

namespace korvel::Commons::Utility::Math {

class Lerp {
public:
    static constexpr float Pi = 3.1415927f;
    using Easing = std::function<float(float)>;

    static float Classic(float start, float end, float p) { return start + (end - start) * p; }
    // Without an easing function it logs (debug builds) and returns start.
    static float Extended(float start, float end, float p, const Easing& easing);
    static float SinOut(float p) { return std::sin(p * Pi / 2.0f); }
    static float SinIn(float p) { return 1.0f - std::cos(p * Pi / 2.0f); }
    static float QuadraticIn(float p) { return p * p; }
    static float SmoothStep(float p) { return p * p * (3.0f - 2.0f * p); }
    static float SmootherStep(float p) { return p * p * p * ((6.0f * p - 15.0f) * p + 10.0f); }
};

}  // namespace korvel::Commons::Utility::Math
