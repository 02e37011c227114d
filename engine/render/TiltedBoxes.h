// Flat-shaded boxes in a tilted view: each axis-aligned box becomes the quads
// of its faces that face the viewer (the top and up to two sides), each face
// shaded by how squarely it faces one light, and the boxes come out in
// painter's order (a box after every box it hides part of). Data in, draw
// items out: what the boxes stand for is the caller's business.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/DrawList.h"
#include "engine/render/TiltedView.h"

namespace engine {

struct TiltedBox {
    Vector3 min;   // the corner with the smallest x, y and z
    Vector3 size;  // along x, y, z; a box with a side of 0 or less draws nothing
    DrawColor color;
};

// One light far away. A face lit straight on shows its colour times
// ambient + diffuse; a face turned away, times ambient.
struct TiltedLight {
    Vector3 towardsLight{-0.4f, -0.6f, 0.7f};  // need not be of unit length
    float ambient = 0.55f;
    float diffuse = 0.45f;
};

class TiltedBoxes {
public:
    // The faces a viewer sees of a box, by outward normal.
    enum class Face { Top, Bottom, East, West, North, South };

    // The faces of a box seen from this view (an edge-on face is not seen).
    [[nodiscard]] static std::vector<Face> VisibleFaces(const TiltedView& view);
    [[nodiscard]] static Vector3 Normal(Face face);
    // A colour under the light for a face with this outward normal.
    [[nodiscard]] static DrawColor Shade(const DrawColor& color, Vector3 normal,
                                         const TiltedLight& light);
    // The screen rectangle a box's picture lies in.
    [[nodiscard]] static DrawRect ScreenBounds(const TiltedView& view, const TiltedBox& box);
    // The indices of the boxes in the order to paint them. Boxes should not
    // intersect; where they do, or where some boxes hide each other in a ring,
    // the farther centre goes first.
    [[nodiscard]] static std::vector<std::size_t> PaintOrder(const TiltedView& view,
                                                             std::span<const TiltedBox> boxes);
    // Adds the faces of every box under `key` (its camera, layer and order).
    // A box's faces get the depth of its centre, plus the key's depth, lowered
    // where the painting order needs it, so that after DrawList::Sort the
    // boxes paint in that order, and other items of the layer with depths
    // from the same view fall in among them. Returns the number of quads.
    static std::size_t Append(DrawList& list, const DrawSortKey& key, const TiltedView& view,
                              std::span<const TiltedBox> boxes, const TiltedLight& light = {});
};

}  // namespace engine
