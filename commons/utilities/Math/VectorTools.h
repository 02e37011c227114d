// Plane geometry on 2-vectors (any type with float x and y).
#pragma once

#include <cmath>
#include <stdexcept>
#include <vector>

namespace korvel::Commons::Utility::Math {

class VectorTools {
public:
    template <class V>
    static float Det(const V& a, const V& b) {
        return a.x * b.y - a.y * b.x;
    }

    // Whether segment l1[0]-l1[1] crosses segment l2[0]-l2[1] strictly
    // inside both; touching at an end point does not count.
    template <class V>
    static bool Intersect(const std::vector<V>& l1, const std::vector<V>& l2, V& intersection) {
        intersection = V{};
        intersection.x = 0.0f;
        intersection.y = 0.0f;
        if (l1.size() < 2 || l2.size() < 2) {
            throw std::out_of_range("[VectorTools] a segment needs two points");
        }
        V r = l1[1];
        r.x -= l1[0].x;
        r.y -= l1[0].y;
        V s = l2[1];
        s.x -= l2[0].x;
        s.y -= l2[0].y;
        const float d = Det(r, s);
        if (std::fabs(d) < 1e-10f) {
            return false;
        }
        V from2to1 = l1[0];
        from2to1.x -= l2[0].x;
        from2to1.y -= l2[0].y;
        V from1to2 = l2[0];
        from1to2.x -= l1[0].x;
        from1to2.y -= l1[0].y;
        const float u = Det(r, from2to1) / d;
        const float t = Det(from1to2, s) / d;
        if (!(t > 0.0f && t < 1.0f && u > 0.0f && u < 1.0f)) {
            return false;
        }
        intersection.x = l1[0].x + r.x * t;
        intersection.y = l1[0].y + r.y * t;
        return true;
    }
};

}  // namespace korvel::Commons::Utility::Math
