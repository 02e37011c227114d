// Ear-clipping triangulation of a simple polygon given as an outline of
// points (either winding); three point indices per triangle.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"

namespace korvel::Commons::Utility::Poly {

class Triangulator {
public:
    explicit Triangulator(std::span<const engine::Vector2> points)
        : points_(points.begin(), points.end()) {}

    // No triangles for fewer than three points; a degenerate outline gives
    // the triangles found before the attempts ran out.
    std::vector<std::int32_t> Process() const;
    // Signed area, positive when counter-clockwise.
    float CalculateArea() const;
    bool Snip(std::int32_t u, std::int32_t v, std::int32_t w, std::int32_t n,
              const std::vector<std::int32_t>& V) const;

private:
    std::vector<engine::Vector2> points_;
};

}  // namespace korvel::Commons::Utility::Poly
