// Three polygon vertices, with a point-in-triangle test by crossing parity
// (a point equal to a vertex counts as inside).
#pragma once

#include <cstdint>

#include "commons/pathfinding/Vertex.h"

namespace korvel::Commons::Utility::Poly {

struct Triangle {
    Vertex p1;
    Vertex p2;
    Vertex p3;

    Triangle() = default;
    Triangle(const Vertex& a, const Vertex& b, const Vertex& c) : p1(a), p2(b), p3(c) {}

    friend bool operator==(const Triangle&, const Triangle&) = default;

    std::int32_t GetHashCode() const {
        const auto h1 = static_cast<std::uint32_t>(p1.GetHashCode());
        const auto h2 = static_cast<std::uint32_t>(p2.GetHashCode());
        const auto h3 = static_cast<std::uint32_t>(p3.GetHashCode());
        return static_cast<std::int32_t>((((h1 * 100U) ^ h2) * 100U) ^ h3);
    }

    bool ContainsPoint(const Vertex& point) const { return ContainsPoint(p1, p2, p3, point); }

    static bool ContainsPoint(const Vertex& a, const Vertex& b, const Vertex& c,
                              const Vertex& point) {
        if (point == a || point == b || point == c) {
            return true;
        }
        bool inside = false;
        inside ^= checkPointToSegment(c, a, point);
        inside ^= checkPointToSegment(a, b, point);
        inside ^= checkPointToSegment(b, c, point);
        return inside;
    }

    // True when the edge crosses the horizontal line through the point, in
    // the half-open band of its ends' heights, to the left of the point.
    static bool checkPointToSegment(const Vertex& sA, const Vertex& sB, const Vertex& point) {
        const engine::Vector2 a = sA.position;
        const engine::Vector2 b = sB.position;
        const engine::Vector2 p = point.position;
        if ((a.y < p.y && p.y <= b.y) || (b.y < p.y && p.y <= a.y)) {
            const float x = a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y);
            return p.x > x;
        }
        return false;
    }
};

}  // namespace korvel::Commons::Utility::Poly
