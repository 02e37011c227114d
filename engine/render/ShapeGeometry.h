// The geometry of filled shapes: the outline of a rectangle, rounded
// rectangle or circle; the part left by a horizontal, vertical or radial fill;
// and a triangle mesh with a soft one-pixel edge, which is what makes flat
// shapes look smooth without multisampling.
#pragma once

#include <vector>

#include "engine/render/DrawItem.h"

namespace engine {

struct ShapePoint {
    float x = 0.0f;
    float y = 0.0f;
};

// A convex polygon, points in order around it.
using ShapePolygon = std::vector<ShapePoint>;

struct ShapeVertex {
    float x = 0.0f;
    float y = 0.0f;
    float alpha = 1.0f;  // 0 on the outer side of the soft edge
};

struct ShapeMesh {
    std::vector<ShapeVertex> vertices;
    std::vector<int> indices;  // triangles
};

class ShapeGeometry {
public:
    static ShapePolygon Outline(ShapeKind shape, const DrawRect& rect, float cornerRadius);
    // The visible part of a shape under a fill, as convex pieces (a radial
    // fill past half a turn needs two). Empty when nothing is visible.
    static std::vector<ShapePolygon> Filled(ShapeKind shape, const DrawRect& rect,
                                            float cornerRadius, const ShapeFill& fill);
    static float Area(const ShapePolygon& polygon);
    // Fan triangulation plus an outer ring `feather` pixels wide fading to 0;
    // with `interior` false only the ring.
    static ShapeMesh Mesh(const ShapePolygon& polygon, float feather, bool interior = true);
    // The radius a rounded rectangle really gets (at most half the shorter side).
    static float CornerRadius(const DrawRect& rect, float cornerRadius);
    // The four rounded corners of a rounded rectangle, each the corner's
    // centre followed by its arc; with the three bands between them
    // (RoundedBands) they tile the shape exactly.
    static std::vector<ShapePolygon> RoundedCorners(const DrawRect& rect, float cornerRadius);
    static std::vector<DrawRect> RoundedBands(const DrawRect& rect, float cornerRadius);
};

}  // namespace engine
