// Ear clipping.
#include "commons/pathfinding/Triangulator.h"

#include <algorithm>
#include <limits>

#include "commons/pathfinding/Triangle.h"

namespace korvel::Commons::Utility::Poly {

// Cuts a polygon into triangles by repeatedly removing a corner whose triangle holds no other
// remaining point. The signed area decides the order in which Process lists the points, so that
// Snip can assume a counter-clockwise outline. Process then walks that shrinking list, asking Snip
// about three neighbours at a time, and the stored points themselves stay unchanged.
float Triangulator::CalculateArea() const {
    const auto n = static_cast<std::int32_t>(points_.size());
    float area = 0.0f;
    // p trails q and starts at the last point, so the closing edge is counted too. A
    // counter-clockwise unit square sums to 2, giving an area of 1.
    for (std::int32_t p = n - 1, q = 0; q < n; p = q++) {
        const engine::Vector2 pv = points_[static_cast<std::size_t>(p)];
        const engine::Vector2 qv = points_[static_cast<std::size_t>(q)];
        area += pv.x * qv.y - qv.x * pv.y;
    }
    return area * 0.5f;
}

std::vector<std::int32_t> Triangulator::Process() const {
    std::vector<std::int32_t> indices;
    const auto n = static_cast<std::int32_t>(points_.size());
    if (n < 3) {
        return indices;
    }
    std::vector<std::int32_t> V(static_cast<std::size_t>(n));
    if (CalculateArea() > 0.0f) {
        for (std::int32_t i = 0; i < n; ++i) {
            V[static_cast<std::size_t>(i)] = i;
        }
    } else {
        for (std::int32_t i = 0; i < n; ++i) {
            V[static_cast<std::size_t>(i)] = n - 1 - i;
        }
    }
    std::int32_t nv = n;
    // Allows about two rounds of failed corners before giving up; each removal renews the
    // allowance for the smaller list.
    std::int32_t count = 2 * nv;
    for (std::int32_t v = nv - 1; nv > 2;) {
        if (count-- <= 0) {
            return indices;
        }
        std::int32_t u = v;
        if (nv <= u) {
            u = 0;
        }
        v = u + 1;
        if (nv <= v) {
            v = 0;
        }
        std::int32_t w = v + 1;
        if (nv <= w) {
            w = 0;
        }
        if (Snip(u, v, w, nv, V)) {
            indices.push_back(V[static_cast<std::size_t>(u)]);
            indices.push_back(V[static_cast<std::size_t>(v)]);
            indices.push_back(V[static_cast<std::size_t>(w)]);
            V.erase(V.begin() + v);
            --nv;
            count = 2 * nv;
        }
    }
    // Reversing the whole list also flips each triangle to clockwise: a counter-clockwise square
    // collects 3,0,1,1,2,3 and returns 3,2,1,1,0,3.
    std::reverse(indices.begin(), indices.end());
    return indices;
}

// u, v and w are positions in V, not point indices, hence the double look-up.
bool Triangulator::Snip(std::int32_t u, std::int32_t v, std::int32_t w, std::int32_t n,
                        const std::vector<std::int32_t>& V) const {
    const engine::Vector2 a = points_[static_cast<std::size_t>(V[static_cast<std::size_t>(u)])];
    const engine::Vector2 b = points_[static_cast<std::size_t>(V[static_cast<std::size_t>(v)])];
    const engine::Vector2 c = points_[static_cast<std::size_t>(V[static_cast<std::size_t>(w)])];
    // Rejects a zero or negative cross product, meaning a flat or inward-bending corner.
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <
        std::numeric_limits<float>::denorm_min()) {
        return false;
    }
    const Vertex va(a, 0);
    const Vertex vb(b, 1);
    const Vertex vc(c, 2);
    for (std::int32_t p = 0; p < n; ++p) {
        if (p == u || p == v || p == w) {
            continue;
        }
        const Vertex x(points_[static_cast<std::size_t>(V[static_cast<std::size_t>(p)])], 0);
        if (Triangle::ContainsPoint(va, vb, vc, x)) {
            return false;
        }
    }
    return true;
}

}  // namespace korvel::Commons::Utility::Poly
