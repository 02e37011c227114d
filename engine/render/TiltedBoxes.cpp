// Box faces, their shading and the painter's order of boxes.
#include "engine/render/TiltedBoxes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <queue>

namespace engine {

namespace {

// Faces this squarely edge-on (as the cosine to the viewer) are not drawn.
constexpr float kEdgeOn = 1e-4f;

constexpr std::array<TiltedBoxes::Face, 6> kFaces = {
    TiltedBoxes::Face::Top,  TiltedBoxes::Face::Bottom, TiltedBoxes::Face::East,
    TiltedBoxes::Face::West, TiltedBoxes::Face::North,  TiltedBoxes::Face::South};

bool Drawable(const TiltedBox& box) {
    return box.size.x > 0.0f && box.size.y > 0.0f && box.size.z > 0.0f;
}

Vector3 Center(const TiltedBox& box) {
    return Vector3(box.min.x + box.size.x * 0.5f, box.min.y + box.size.y * 0.5f,
                   box.min.z + box.size.z * 0.5f);
}

float Component(Vector3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// The corners of a face, in order around it.
std::array<Vector3, 4> Corners(const TiltedBox& box, TiltedBoxes::Face face) {
    const float x0 = box.min.x, y0 = box.min.y, z0 = box.min.z;
    const float x1 = x0 + box.size.x, y1 = y0 + box.size.y, z1 = z0 + box.size.z;
    switch (face) {
        case TiltedBoxes::Face::Top:
            return {Vector3(x0, y0, z1), Vector3(x1, y0, z1), Vector3(x1, y1, z1),
                    Vector3(x0, y1, z1)};
        case TiltedBoxes::Face::Bottom:
            return {Vector3(x0, y0, z0), Vector3(x1, y0, z0), Vector3(x1, y1, z0),
                    Vector3(x0, y1, z0)};
        case TiltedBoxes::Face::East:
            return {Vector3(x1, y0, z0), Vector3(x1, y1, z0), Vector3(x1, y1, z1),
                    Vector3(x1, y0, z1)};
        case TiltedBoxes::Face::West:
            return {Vector3(x0, y0, z0), Vector3(x0, y1, z0), Vector3(x0, y1, z1),
                    Vector3(x0, y0, z1)};
        case TiltedBoxes::Face::North:
            return {Vector3(x0, y1, z0), Vector3(x1, y1, z0), Vector3(x1, y1, z1),
                    Vector3(x0, y1, z1)};
        case TiltedBoxes::Face::South:
            break;
    }
    return {Vector3(x0, y0, z0), Vector3(x1, y0, z0), Vector3(x1, y0, z1), Vector3(x0, y0, z1)};
}

// Which of two boxes that do not intersect is in front: +1 when b hides a,
// -1 when a hides b, 0 when no axis parts them (they intersect, or touch
// only along an axis seen edge-on).
int InFront(const TiltedBox& a, const TiltedBox& b, Vector3 towardsViewer) {
    for (int axis = 0; axis < 3; ++axis) {
        const float toward = Component(towardsViewer, axis);
        if (std::abs(toward) < kEdgeOn) {
            continue;
        }
        const float aMin = Component(a.min, axis), aMax = aMin + Component(a.size, axis);
        const float bMin = Component(b.min, axis), bMax = bMin + Component(b.size, axis);
        if (aMax <= bMin) {
            return toward > 0.0f ? 1 : -1;  // b lies further along the axis
        }
        if (bMax <= aMin) {
            return toward > 0.0f ? -1 : 1;
        }
    }
    return 0;
}

}  // namespace

Vector3 TiltedBoxes::Normal(Face face) {
    switch (face) {
        case Face::Top:
            return Vector3(0, 0, 1);
        case Face::Bottom:
            return Vector3(0, 0, -1);
        case Face::East:
            return Vector3(1, 0, 0);
        case Face::West:
            return Vector3(-1, 0, 0);
        case Face::North:
            return Vector3(0, 1, 0);
        case Face::South:
            break;
    }
    return Vector3(0, -1, 0);
}

std::vector<TiltedBoxes::Face> TiltedBoxes::VisibleFaces(const TiltedView& view) {
    std::vector<Face> faces;
    for (Face face : kFaces) {
        if (Vector3::Dot(Normal(face), view.TowardsViewer()) > kEdgeOn) {
            faces.push_back(face);
        }
    }
    return faces;
}

DrawColor TiltedBoxes::Shade(const DrawColor& color, Vector3 normal, const TiltedLight& light) {
    const Vector3 l = light.towardsLight;
    const float length = std::sqrt(Vector3::Dot(l, l));
    const float facing = length > 0.0f ? std::max(0.0f, Vector3::Dot(normal, l) / length) : 0.0f;
    const float factor = std::clamp(light.ambient + light.diffuse * facing, 0.0f, 1.0f);
    auto scaled = [factor](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(channel) * factor));
    };
    return DrawColor{scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

DrawRect TiltedBoxes::ScreenBounds(const TiltedView& view, const TiltedBox& box) {
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 p(box.min.x + ((corner & 1) != 0 ? box.size.x : 0.0f),
                        box.min.y + ((corner & 2) != 0 ? box.size.y : 0.0f),
                        box.min.z + ((corner & 4) != 0 ? box.size.z : 0.0f));
        const DrawPoint s = view.Project(p).screen;
        left = std::min(left, s.x);
        right = std::max(right, s.x);
        top = std::min(top, s.y);
        bottom = std::max(bottom, s.y);
    }
    return DrawRect{left, top, right - left, bottom - top};
}

std::vector<std::size_t> TiltedBoxes::PaintOrder(const TiltedView& view,
                                                 std::span<const TiltedBox> boxes) {
    const std::size_t n = boxes.size();
    std::vector<float> depth(n);
    std::vector<DrawRect> bounds(n);
    for (std::size_t i = 0; i < n; ++i) {
        const TiltedBox& box = boxes[i];
        depth[i] = view.Project(Center(box)).depth;
        bounds[i] = ScreenBounds(view, box);
    }
    // Only boxes whose pictures overlap constrain each other: the one behind
    // paints first. Swept from left to right on screen, so that only boxes
    // that meet across are compared.
    std::vector<std::size_t> byLeft(n);
    for (std::size_t i = 0; i < n; ++i) {
        byLeft[i] = i;
    }
    std::sort(byLeft.begin(), byLeft.end(),
              [&bounds](std::size_t a, std::size_t b) { return bounds[a].x < bounds[b].x; });
    std::vector<std::vector<std::size_t>> hides(n);  // i -> boxes painted after i
    std::vector<int> behind(n, 0);                   // boxes still to paint before i
    for (std::size_t a = 0; a < n; ++a) {
        const std::size_t first = byLeft[a];
        for (std::size_t b = a + 1; b < n && bounds[byLeft[b]].x < bounds[first].Right(); ++b) {
            const std::size_t second = byLeft[b];
            const std::size_t i = std::min(first, second);
            const std::size_t j = std::max(first, second);
            const DrawRect overlap = bounds[i].Intersect(bounds[j]);
            if (overlap.width <= 0.0f || overlap.height <= 0.0f) {
                continue;
            }
            int front = InFront(boxes[i], boxes[j], view.TowardsViewer());
            if (front == 0) {
                front = depth[j] < depth[i] ? 1 : depth[i] < depth[j] ? -1 : 0;
            }
            if (front > 0) {
                hides[i].push_back(j);
                ++behind[j];
            } else if (front < 0) {
                hides[j].push_back(i);
                ++behind[i];
            }
        }
    }
    // Of the boxes free to go, the farthest first (the lower index among
    // equals), so that the order is the plain depth order wherever nothing
    // overlaps; a ring of boxes hiding one another is broken at its farthest
    // box.
    const auto nearer = [&depth](std::size_t a, std::size_t b) {
        return depth[a] != depth[b] ? depth[a] < depth[b] : a > b;
    };
    std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(nearer)> free(nearer);
    for (std::size_t i = 0; i < n; ++i) {
        if (behind[i] == 0) {
            free.push(i);
        }
    }
    std::vector<std::size_t> order;
    order.reserve(n);
    std::vector<bool> done(n, false);
    while (order.size() < n) {
        std::size_t pick = n;
        if (!free.empty()) {
            pick = free.top();
            free.pop();
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                if (!done[i] && (pick == n || depth[i] > depth[pick])) {
                    pick = i;
                }
            }
        }
        done[pick] = true;
        order.push_back(pick);
        for (std::size_t later : hides[pick]) {
            if (--behind[later] == 0 && !done[later]) {
                free.push(later);
            }
        }
    }
    return order;
}

std::size_t TiltedBoxes::Append(DrawList& list, const DrawSortKey& key, const TiltedView& view,
                                std::span<const TiltedBox> boxes, const TiltedLight& light) {
    const std::vector<Face> faces = VisibleFaces(view);
    list.Reserve(list.Size() + boxes.size() * faces.size());
    std::size_t added = 0;
    float previous = 1e30f;
    for (std::size_t index : PaintOrder(view, boxes)) {
        const TiltedBox& box = boxes[index];
        // The centre's depth, lowered where the order needs it: no box may
        // sort before one it has to cover.
        const float depth = std::min(previous, view.Project(Center(box)).depth);
        previous = depth;
        if (!Drawable(box)) {
            continue;
        }
        DrawSortKey faceKey = key;
        faceKey.depth = key.depth + depth;
        for (Face face : faces) {
            std::array<DrawPoint, 4> corners;
            const std::array<Vector3, 4> points = Corners(box, face);
            for (std::size_t i = 0; i < 4; ++i) {
                corners[i] = view.Project(points[i]).screen;
            }
            list.AddQuad(faceKey, corners, Shade(box.color, Normal(face), light));
            ++added;
        }
    }
    return added;
}

}  // namespace engine
