// Debug shapes drawn as timed engine debug lines; they have no other effect.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/DebugLines.h"

namespace korvel::Commons::Utility::Debug {

class DebugDraw {
public:
    static void DrawLine(engine::Vector3 start, engine::Vector3 end, engine::Color color,
                         float time) {
        engine::DebugLines::DrawLine(start, end, color, time);
    }

    // The rectangle with opposite corners min and max lying in the plane
    // with the given normal, its sides along the plane's axes: world x
    // projected into the plane (world z when the normal is along x) and the
    // normal's cross product with it. (Turning the half-diagonal by 90
    // degrees would find the other corners of a square only.)
    static void DrawRectangle(engine::Vector3 min, engine::Vector3 max, engine::Vector3 normal,
                              engine::Color color, float time) {
        const engine::Vector3 n = normal.normalized();
        engine::Vector3 u = engine::Vector3::right() - n * engine::Vector3::Dot(engine::Vector3::right(), n);
        if (u.sqrMagnitude() < 1e-6f) {
            u = engine::Vector3::forward() - n * engine::Vector3::Dot(engine::Vector3::forward(), n);
        }
        u = u.normalized();
        const engine::Vector3 diagonal = max - min;
        const engine::Vector3 c1 = min + u * engine::Vector3::Dot(diagonal, u);
        const engine::Vector3 c2 = max - u * engine::Vector3::Dot(diagonal, u);
        DrawLine(min, c1, color, time);
        DrawLine(min, c2, color, time);
        DrawLine(max, c1, color, time);
        DrawLine(max, c2, color, time);
    }
};

}  // namespace korvel::Commons::Utility::Debug
