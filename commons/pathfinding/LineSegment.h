// Two polygon vertices joined by a straight edge.
#pragma once

#include "commons/pathfinding/Vertex.h"

namespace korvel::Commons::Utility::Poly {

struct LineSegment {
    Vertex p1;
    Vertex p2;

    LineSegment() = default;
    LineSegment(const Vertex& a, const Vertex& b) : p1(a), p2(b) {}
};

}  // namespace korvel::Commons::Utility::Poly
