// Shape outlines, fill clipping and meshing.
#include "engine/render/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Builds the polygons and triangles for filled shapes, in screen coordinates where y points down.
// An outline is made as a convex polygon running clockwise on screen, a fill cuts it with straight
// lines into one or two convex pieces, and meshing turns such a piece into a triangle fan with a
// fading rim. Convexity must hold throughout, since both the clipping and the fan depend on it.
// Rounded rectangles can also be had as corners and bands, which use the same clamped radius as
// the outline so that they match it. No state is kept between calls.
constexpr float kPi = std::numbers::pi_v<float>;

// Positive when b lies clockwise from a on screen: up (0, -1) against right (1, 0) gives 1.
float Cross(float ax, float ay, float bx, float by) {
    return ax * by - ay * bx;
}

// Keeps the part of a convex polygon where side(p) >= 0 (side is linear).
template <class Side>
ShapePolygon ClipHalfPlane(const ShapePolygon& polygon, Side side) {
    ShapePolygon out;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ShapePoint& a = polygon[i];
        const ShapePoint& b = polygon[(i + 1) % n];
        const float sa = side(a);
        const float sb = side(b);
        if (sa >= 0.0f) {
            out.push_back(a);
        }
        if ((sa >= 0.0f) != (sb >= 0.0f)) {
            // Exactly one end is negative here, so the divisor can't be zero. With sa = 3 and sb =
            // -1, t is 0.75, three quarters of the way from a to b.
            const float t = sa / (sa - sb);
            out.push_back(ShapePoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    // Fewer than three points enclose nothing, and callers test for an empty polygon.
    if (out.size() < 3) {
        out.clear();
    }
    return out;
}

ShapePoint StartDirection(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom:
            return {0.0f, 1.0f};
        case FillOrigin::Top:
            return {0.0f, -1.0f};
        case FillOrigin::Left:
            return {-1.0f, 0.0f};
        case FillOrigin::Right:
            return {1.0f, 0.0f};
    }
    return {0.0f, 1.0f};
}

// The wedge between two directions from the centre, `from` turning by a
// positive angle (clockwise on screen, where y points down) of at most half a turn.
ShapePolygon ClipWedge(const ShapePolygon& polygon, ShapePoint centre, float from, float to) {
    // Angles start at straight up and grow clockwise, so the direction for an angle is (sin,
    // -cos). AngleOf is the inverse and must keep the same convention.
    const float ax = std::sin(from), ay = -std::cos(from);
    const float bx = std::sin(to), by = -std::cos(to);
    // The first cut keeps what lies clockwise of `from`, the second what lies before `to`. Their
    // overlap is the wedge only up to half a turn, which is why Filled splits larger sweeps.
    ShapePolygon piece = ClipHalfPlane(polygon, [&](const ShapePoint& p) {
        return Cross(ax, ay, p.x - centre.x, p.y - centre.y);
    });
    return ClipHalfPlane(
        piece, [&](const ShapePoint& p) { return Cross(p.x - centre.x, p.y - centre.y, bx, by); });
}

// Gives 0 for up, a quarter turn for right, half a turn for down and minus a quarter turn for
// left.
float AngleOf(ShapePoint d) {
    return std::atan2(d.x, -d.y);
}

}  // namespace

ShapePolygon ShapeGeometry::Outline(ShapeKind shape, const DrawRect& rect, float cornerRadius) {
    ShapePolygon points;
    const float cx = rect.x + rect.width * 0.5f;
    const float cy = rect.y + rect.height * 0.5f;
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return points;
    }
    if (shape == ShapeKind::Circle) {
        // About one segment per pixel of the longer side, within 24 to 96: a circle 50 pixels wide
        // gets 50. Unequal sides give an ellipse.
        const int segments =
            std::clamp(static_cast<int>(std::max(rect.width, rect.height)), 24, 96);
        for (int i = 0; i < segments; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
            points.push_back(ShapePoint{cx + std::sin(a) * rect.width * 0.5f,
                                        cy - std::cos(a) * rect.height * 0.5f});
        }
        return points;
    }
    const float r = shape == ShapeKind::RoundedRect ? CornerRadius(rect, cornerRadius) : 0.0f;
    // A radius this small is drawn as a plain rectangle, with its corners clockwise from the
    // top-left like the other outlines.
    if (r <= 0.25f) {
        return {{rect.x, rect.y},
                {rect.Right(), rect.y},
                {rect.Right(), rect.Bottom()},
                {rect.x, rect.Bottom()}};
    }
    // Each corner polygon begins with its centre, which lies inside the shape, so it is skipped
    // and only the arcs are joined. Their clockwise order makes the straight sides appear between
    // one arc's end and the next one's start.
    for (const ShapePolygon& corner : RoundedCorners(rect, r)) {
        points.insert(points.end(), corner.begin() + 1, corner.end());
    }
    return points;
}

float ShapeGeometry::CornerRadius(const DrawRect& rect, float cornerRadius) {
    // A 100 by 40 rectangle asking for 30 gets 20. Width and height must not be negative, as clamp
    // needs its upper bound to be no lower than zero.
    return std::clamp(cornerRadius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
}

std::vector<ShapePolygon> ShapeGeometry::RoundedCorners(const DrawRect& rect, float cornerRadius) {
    const float r = CornerRadius(rect, cornerRadius);
    // A radius of 15 gives 10 steps of 9 degrees; small radii still get 6 steps and large ones
    // stop at 24.
    const int steps = std::clamp(static_cast<int>(r / 1.5f), 6, 24);
    // Corner centres clockwise from the top-left, each swept over its quarter.
    const ShapePoint centres[4] = {{rect.x + r, rect.y + r},
                                   {rect.Right() - r, rect.y + r},
                                   {rect.Right() - r, rect.Bottom() - r},
                                   {rect.x + r, rect.Bottom() - r}};
    std::vector<ShapePolygon> corners;
    for (int c = 0; c < 4; ++c) {
        ShapePolygon corner{centres[c]};
        // The top-left arc runs from left to up, and each following corner starts a quarter turn
        // later, where the previous arc ended.
        const float start = -kPi * 0.5f + kPi * 0.5f * static_cast<float>(c);
        for (int s = 0; s <= steps; ++s) {
            const float a = start + kPi * 0.5f * static_cast<float>(s) / static_cast<float>(steps);
            corner.push_back(
                ShapePoint{centres[c].x + std::sin(a) * r, centres[c].y - std::cos(a) * r});
        }
        corners.push_back(std::move(corner));
    }
    return corners;
}

std::vector<DrawRect> ShapeGeometry::RoundedBands(const DrawRect& rect, float cornerRadius) {
    const float r = CornerRadius(rect, cornerRadius);
    std::vector<DrawRect> bands;
    // The middle band spans the full width, the other two fit between the corners. For 100 by 40
    // with radius 10 that is 100 by 20 and twice 80 by 10. Bands without area are left out, so a
    // radius of zero yields just the first.
    if (rect.height - 2.0f * r > 0.0f) {
        bands.push_back(DrawRect{rect.x, rect.y + r, rect.width, rect.height - 2.0f * r});
    }
    if (rect.width - 2.0f * r > 0.0f && r > 0.0f) {
        bands.push_back(DrawRect{rect.x + r, rect.y, rect.width - 2.0f * r, r});
        bands.push_back(DrawRect{rect.x + r, rect.Bottom() - r, rect.width - 2.0f * r, r});
    }
    return bands;
}

std::vector<ShapePolygon> ShapeGeometry::Filled(ShapeKind shape, const DrawRect& rect,
                                                float cornerRadius, const ShapeFill& fill) {
    ShapePolygon outline = Outline(shape, rect, cornerRadius);
    if (outline.empty()) {
        return {};
    }
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    // Returning full fills here also keeps the radial sweep below a whole turn.
    if (fill.method == FillMethod::None || amount >= 1.0f) {
        return {outline};
    }
    if (amount <= 0.0f) {
        return {};
    }
    ShapePolygon piece;
    switch (fill.method) {
        case FillMethod::Horizontal: {
            const bool fromRight = fill.origin == FillOrigin::Right;
            // Any origin other than Right fills from the left. With x = 10, width 100 and amount
            // 0.25 the edge is at 35, or at 85 from the right.
            const float edge =
                fromRight ? rect.Right() - rect.width * amount : rect.x + rect.width * amount;
            piece = ClipHalfPlane(
                outline, [&](const ShapePoint& p) { return fromRight ? p.x - edge : edge - p.x; });
            break;
        }
        case FillMethod::Vertical: {
            const bool fromTop = fill.origin == FillOrigin::Top;
            // Any origin other than Top fills from the bottom. As y points down, a height of 40
            // from y = 0 at amount 0.25 keeps y from 30 to 40.
            const float edge =
                fromTop ? rect.y + rect.height * amount : rect.Bottom() - rect.height * amount;
            piece = ClipHalfPlane(
                outline, [&](const ShapePoint& p) { return fromTop ? edge - p.y : p.y - edge; });
            break;
        }
        case FillMethod::Radial360: {
            const ShapePoint centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
            const float sweep = 2.0f * kPi * amount;
            const float start = AngleOf(StartDirection(fill.origin));
            // A counter-clockwise fill is the clockwise one mirrored: it
            // covers [start - sweep, start].
            const float from = fill.clockwise ? start : start - sweep;
            std::vector<ShapePolygon> pieces;
            // An amount of 0.75 sweeps 270 degrees: the first wedge takes 180 and the second the
            // remaining 90, sharing the boundary line through the centre.
            const float half = std::min(sweep, kPi);
            ShapePolygon first = ClipWedge(outline, centre, from, from + half);
            if (!first.empty())
                pieces.push_back(std::move(first));
            if (sweep > kPi) {
                ShapePolygon second = ClipWedge(outline, centre, from + kPi, from + sweep);
                if (!second.empty())
                    pieces.push_back(std::move(second));
            }
            return pieces;
        }
        // Already handled by the early return above; the case completes the switch.
        case FillMethod::None:
            break;
    }
    if (piece.empty()) {
        return {};
    }
    return {piece};
}

float ShapeGeometry::Area(const ShapePolygon& polygon) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ShapePoint& a = polygon[i];
        const ShapePoint& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    // The sum's sign depends on the winding, so the absolute value makes either direction work. A
    // 10 by 4 rectangle sums to 80 and gives 40.
    return std::fabs(twice) * 0.5f;
}

ShapeMesh ShapeGeometry::Mesh(const ShapePolygon& polygon, float feather, bool interior) {
    ShapeMesh mesh;
    const int n = static_cast<int>(polygon.size());
    if (n < 3) {
        return mesh;
    }
    // Which way the polygon winds decides which side of an edge is outside.
    float signedTwice = 0.0f;
    for (int i = 0; i < n; ++i) {
        const ShapePoint& a = polygon[i];
        const ShapePoint& b = polygon[(i + 1) % n];
        signedTwice += a.x * b.y - b.x * a.y;
    }
    // Clockwise on screen gives a positive sum. The sign flips the edge normals below, so they
    // point outwards for either winding.
    const float outward = signedTwice > 0.0f ? 1.0f : -1.0f;

    // The polygon's own points take indices 0 to n - 1 at full alpha. The rim appends its points
    // in the same order, so the outer partner of point i is n + i.
    for (const ShapePoint& p : polygon) {
        mesh.vertices.push_back(ShapeVertex{p.x, p.y, 1.0f});
    }
    // The fan from point 0 covers the polygon because it is convex: five points give (0,1,2),
    // (0,2,3) and (0,3,4).
    for (int i = 1; interior && i + 1 < n; ++i) {
        mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
    }
    if (feather <= 0.0f) {
        return mesh;
    }
    for (int i = 0; i < n; ++i) {
        const ShapePoint& prev = polygon[(i + n - 1) % n];
        const ShapePoint& p = polygon[i];
        const ShapePoint& next = polygon[(i + 1) % n];
        auto normal = [&](const ShapePoint& a, const ShapePoint& b) {
            const float dx = b.x - a.x, dy = b.y - a.y;
            const float len = std::hypot(dx, dy);
            // Clipping can leave coincident points. An edge that short has no usable direction, so
            // it adds nothing and the neighbouring edge decides.
            if (len < 1e-6f)
                return ShapePoint{0.0f, 0.0f};
            return ShapePoint{dy / len * outward, -dx / len * outward};
        };
        const ShapePoint n1 = normal(prev, p);
        const ShapePoint n2 = normal(p, next);
        ShapePoint m{n1.x + n2.x, n1.y + n2.y};
        const float len = std::hypot(m.x, m.y);
        // Scaling to unit length puts the outer point `feather` away from p, along the bisector of
        // its two edges. If the normals cancel out, m stays near zero rather than being divided by
        // it.
        if (len > 1e-6f) {
            m.x /= len;
            m.y /= len;
        }
        mesh.vertices.push_back(ShapeVertex{p.x + m.x * feather, p.y + m.y * feather, 0.0f});
    }
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        // Two triangles fill the strip along each edge. With n = 4, the last edge wraps to point 0
        // and gives (3,0,4) and (3,4,7).
        mesh.indices.insert(mesh.indices.end(), {i, j, n + j, i, n + j, n + i});
    }
    return mesh;
}

}  // namespace engine
