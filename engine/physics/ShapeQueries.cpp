// Ray, circle and sphere casts and overlap tests against single shapes.
#include "engine/physics/ShapeQueries.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Turns casts into ray tests where it can: a circle or sphere moving past a shape becomes a ray
// against that shape grown by the radius, solved by EnterSlabs for flat sides and EnterRound for
// round ones. A sphere against a box is instead stepped forward until the gap closes. Circle and
// sphere casts first test for contact at the origin, then give up on a zero direction or length.
// Directions must be unit vectors for distances to hold, since nothing here normalizes them.
constexpr float kInf = std::numeric_limits<float>::infinity();
// A moving sphere counts as touching within this gap.
constexpr float kContactTolerance = 1e-5f;
// Bounds the stepping loop of the sphere-against-box cast; a sweep still unresolved after this
// many steps is reported as a miss.
constexpr int kMaxAdvanceSteps = 256;

// Entry distance of a ray into an axis-aligned box given by its half sizes,
// from an origin outside it; which axis it enters through (0..2).
struct SlabEntry {
    float t = 0.0f;
    int axis = 0;
};

// Narrows the range of t in which the ray is between both faces of every axis; the axis entered
// last gives the entry face. For o = (-5, 0), d = (1, 0) and half sizes 1, axis 0 gives 4 to 6 and
// axis 1 is skipped, so the result is t = 4 on axis 0. From inside the box t comes out negative,
// which callers must reject.
std::optional<SlabEntry> EnterSlabs(const float* o, const float* d, const float* half, int dims) {
    float tEnter = -kInf;
    float tExit = kInf;
    int axis = 0;
    for (int i = 0; i < dims; ++i) {
        // A ray parallel to these faces never crosses them, and dividing by a near-zero component
        // could give infinities or NaN. It either misses outright or leaves the range as it was.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) {
                return std::nullopt;
            }
            continue;
        }
        float t1 = (-half[i] - o[i]) / d[i];
        float t2 = (half[i] - o[i]) / d[i];
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        if (t1 > tEnter) {
            tEnter = t1;
            axis = i;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) {
            return std::nullopt;
        }
    }
    if (tExit < 0.0f) {
        return std::nullopt;
    }
    return SlabEntry{tEnter, axis};
}

// First t >= 0 at which a ray from outside a circle or sphere reaches it.
template <class V>
std::optional<float> EnterRound(V origin, V direction, V center, float radius) {
    const V oc = origin - center;
    // With a unit direction, t solves t*t + 2*b*t + c = 0. Starting 5 from the centre and heading
    // straight at it with radius 1.5 gives b = -5, c = 22.75, disc = 2.25 and t = 5 - 1.5 = 3.5.
    const float b = V::Dot(oc, direction);
    const float c = V::Dot(oc, oc) - radius * radius;
    const float disc = b * b - c;
    if (disc < 0.0f) {
        return std::nullopt;
    }
    const float t = -b - std::sqrt(disc);
    // The smaller root is negative when the circle lies behind the ray or the origin is inside it;
    // neither counts as an entry.
    if (t < 0.0f) {
        return std::nullopt;
    }
    return t;
}

// A vector too short to have a usable direction yields the fallback, which avoids a division by
// zero when a centre sits on its contact point.
Vector2 SafeNormal2D(Vector2 v, Vector2 fallback) {
    const float len = v.magnitude();
    return len > 1e-12f ? v / len : fallback;
}

Vector3 SafeNormal(Vector3 v, Vector3 fallback) {
    const float len = v.magnitude();
    return len > 1e-12f ? v / len : fallback;
}

}  // namespace

std::optional<ShapeHit2D> ShapeQueries::CircleCast(const OrientedBox2D& box, Vector2 origin,
                                                   float radius, Vector2 direction,
                                                   float maxDistance) {
    radius = std::max(radius, 0.0f);
    const Vector2 nearest = box.ClosestPoint(origin);
    const Vector2 away = origin - nearest;
    // Already touching. When the centre is inside the box, away is zero and the normal falls back
    // to -direction, which is itself zero for a test at the origin only.
    if (away.sqrMagnitude() <= radius * radius) {
        return ShapeHit2D{0.0f, nearest, SafeNormal2D(away, -direction)};
    }
    if (direction.sqrMagnitude() < 1e-12f || maxDistance <= 0.0f) {
        return std::nullopt;
    }
    // Sweeping a circle against the rectangle is a ray against the rectangle
    // grown by the radius: two stretched rectangles and four corner circles.
    const Vector2 o = box.ToLocal(origin);
    const Vector2 d{Vector2::Dot(direction, box.axisX), Vector2::Dot(direction, box.axisY)};
    const float hx = box.halfExtents.x;
    const float hy = box.halfExtents.y;
    const float ov[2] = {o.x, o.y};
    const float dv[2] = {d.x, d.y};
    float best = kInf;
    // The earliest entry into any of the six pieces is the entry into the whole. For an unrotated
    // box at the world origin with half sizes 1, radius 0.5 and a start at (-5, 0) moving along
    // +x, wide gives 3.5, tall gives 4 and the corners are missed, so the contact is (-1, 0) at
    // distance 3.5.
    const float wide[2] = {hx + radius, hy};
    const float tall[2] = {hx, hy + radius};
    for (const float* half : {wide, tall}) {
        if (auto entry = EnterSlabs(ov, dv, half, 2); entry && entry->t >= 0.0f) {
            best = std::min(best, entry->t);
        }
    }
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            if (auto t = EnterRound(o, d, Vector2{sx * hx, sy * hy}, radius)) {
                best = std::min(best, *t);
            }
        }
    }
    // Infinity is tested separately because maxDistance may itself be infinite, and the second
    // comparison would then let a miss through.
    if (best == kInf || best > maxDistance) {
        return std::nullopt;
    }
    const Vector2 centre = origin + direction * best;
    const Vector2 contact = box.ClosestPoint(centre);
    return ShapeHit2D{best, contact, SafeNormal2D(centre - contact, -direction)};
}

std::optional<ShapeHit> ShapeQueries::Raycast(const OrientedBox& box, Vector3 origin,
                                              Vector3 direction, float maxDistance) {
    if (box.Contains(origin)) {
        return std::nullopt;
    }
    const Vector3 o = box.ToLocal(origin);
    const Vector3 d{Vector3::Dot(direction, box.axes[0]), Vector3::Dot(direction, box.axes[1]),
                    Vector3::Dot(direction, box.axes[2])};
    const float ov[3] = {o.x, o.y, o.z};
    const float dv[3] = {d.x, d.y, d.z};
    const float half[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    auto entry = EnterSlabs(ov, dv, half, 3);
    if (!entry || entry->t < 0.0f || entry->t > maxDistance) {
        return std::nullopt;
    }
    // The entered face looks against the ray, so its normal takes the sign opposite to the ray's
    // component on that axis.
    const Vector3 normal = box.axes[entry->axis] * (dv[entry->axis] > 0.0f ? -1.0f : 1.0f);
    return ShapeHit{entry->t, origin + direction * entry->t, normal};
}

std::optional<ShapeHit> ShapeQueries::Raycast(const Sphere& sphere, Vector3 origin,
                                              Vector3 direction, float maxDistance) {
    if (sphere.Contains(origin)) {
        return std::nullopt;
    }
    auto t = EnterRound(origin, direction, sphere.center, sphere.radius);
    if (!t || *t > maxDistance) {
        return std::nullopt;
    }
    const Vector3 point = origin + direction * *t;
    return ShapeHit{*t, point, SafeNormal(point - sphere.center, -direction)};
}

std::optional<ShapeHit> ShapeQueries::SphereCast(const Sphere& sphere, Vector3 origin, float radius,
                                                 Vector3 direction, float maxDistance) {
    radius = std::max(radius, 0.0f);
    const Vector3 away = origin - sphere.center;
    const float reach = sphere.radius + radius;
    if (away.sqrMagnitude() <= reach * reach) {
        return ShapeHit{0.0f, sphere.ClosestPoint(origin), SafeNormal(away, -direction)};
    }
    if (direction.sqrMagnitude() < 1e-12f || maxDistance <= 0.0f) {
        return std::nullopt;
    }
    auto t = EnterRound(origin, direction, sphere.center, reach);
    if (!t || *t > maxDistance) {
        return std::nullopt;
    }
    const Vector3 centre = origin + direction * *t;
    const Vector3 normal = SafeNormal(centre - sphere.center, -direction);
    // The distance is measured to the grown sphere, but the reported point is brought back to the
    // target's own surface.
    return ShapeHit{*t, sphere.center + normal * sphere.radius, normal};
}

std::optional<ShapeHit> ShapeQueries::SphereCast(const OrientedBox& box, Vector3 origin,
                                                 float radius, Vector3 direction,
                                                 float maxDistance) {
    radius = std::max(radius, 0.0f);
    Vector3 centre = origin;
    Vector3 contact = box.ClosestPoint(centre);
    float gap = (centre - contact).magnitude() - radius;
    if (gap <= 0.0f) {
        return ShapeHit{0.0f, contact, SafeNormal(centre - contact, -direction)};
    }
    if (direction.sqrMagnitude() < 1e-12f || maxDistance <= 0.0f) {
        return std::nullopt;
    }
    // Conservative advancement: the sphere can always move by its gap to the
    // box without touching it; it stops when the gap closes, and gives up
    // once the gap stops shrinking (convex shapes never come closer again).
    float t = 0.0f;
    for (int step = 0; step < kMaxAdvanceSteps; ++step) {
        // Moving by the gap cannot overshoot only because direction has length 1. With half size
        // 1, radius 0.5 and a centre at x = -5 heading straight at the box, the gap is 3.5; one
        // step puts the centre at -1.5 and closes it. Oblique sweeps take more, shorter steps.
        t += gap;
        if (t > maxDistance) {
            return std::nullopt;
        }
        centre = origin + direction * t;
        contact = box.ClosestPoint(centre);
        const Vector3 away = centre - contact;
        const float dist = away.magnitude();
        gap = dist - radius;
        if (gap <= kContactTolerance) {
            return ShapeHit{t, contact, SafeNormal(away, -direction)};
        }
        if (Vector3::Dot(away, direction) >= 0.0f) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<ShapeHit> ShapeQueries::RayThroughRectangle(const OrientedBox2D& box, float z,
                                                          Vector3 origin, Vector3 direction,
                                                          float maxDistance) {
    if (std::fabs(direction.z) < 1e-12f) {
        return std::nullopt;
    }
    // The ray may come from either side of the plane. From z = -10 toward a rectangle at z = 0
    // with direction.z = 1, t is 10 and the normal is (0, 0, -1), facing back to the origin.
    const float t = (z - origin.z) / direction.z;
    if (t < 0.0f || t > maxDistance) {
        return std::nullopt;
    }
    const Vector3 point = origin + direction * t;
    if (!box.Contains(Vector2{point.x, point.y})) {
        return std::nullopt;
    }
    return ShapeHit{t, point, Vector3{0.0f, 0.0f, direction.z > 0.0f ? -1.0f : 1.0f}};
}

bool ShapeQueries::Overlap(const Sphere& a, const Sphere& b) {
    const float reach = a.radius + b.radius;
    return (a.center - b.center).sqrMagnitude() <= reach * reach;
}

bool ShapeQueries::Overlap(const OrientedBox& box, const Sphere& sphere) {
    return (box.ClosestPoint(sphere.center) - sphere.center).sqrMagnitude() <=
           sphere.radius * sphere.radius;
}

bool ShapeQueries::Overlap(const OrientedBox& a, const OrientedBox& b) {
    // Separating axes: the three face normals of each box and the nine
    // cross products of their edges.
    constexpr float kParallel = 1e-6f;
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // r holds b's axes in a's frame. The small amount added to absR keeps nearly parallel
            // edges, whose cross product is almost zero, from passing as a separating axis through
            // rounding.
            r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::fabs(r[i][j]) + kParallel;
        }
    }
    const Vector3 between = b.center - a.center;
    const float t[3] = {Vector3::Dot(between, a.axes[0]), Vector3::Dot(between, a.axes[1]),
                        Vector3::Dot(between, a.axes[2])};
    const float ha[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float hb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
    for (int i = 0; i < 3; ++i) {
        const float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        // The boxes are apart on this axis when their centres are further apart than both half
        // widths together: aligned boxes of half size 1 with centres 2.5 apart fail here, as 2.5
        // exceeds about 2.
        if (std::fabs(t[i]) > ha[i] + rb) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra + hb[j]) {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // The axis is a's edge i crossed with b's edge j. Being perpendicular to both, it gets
            // nothing from either box's extent along its own edge, which leaves two terms per box.
            // It needs no normalizing, since both sides of the comparison scale with its length.
            const float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            const float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            const float tv = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tv) > ra + rb) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine
