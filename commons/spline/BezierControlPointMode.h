// How the two handles of a spline anchor are tied: independent, collinear
// through the anchor (each keeping its length), or point-symmetric.
#pragma once

#include <cstdint>

namespace korvel::Commons::Utility::Spline {

enum class BezierControlPointMode : std::int32_t { Free = 0, Aligned = 1, Mirrored = 2 };

}  // namespace korvel::Commons::Utility::Spline
