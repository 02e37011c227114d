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

    // The rectangle with opposite corners min and max lying in the plane with
    // the given normal: the other two corners are m + h x n and m - h x n,
    // with m the centre, h = min - m and n the unit normal.
    static void DrawRectangle(engine::Vector3 min, engine::Vector3 max, engine::Vector3 normal,
                              engine::Color color, float time) {
        const engine::Vector3 m = (min + max) * 0.5f;
        const engine::Vector3 h = min - m;
        const engine::Vector3 side = engine::Vector3::Cross(h, normal.normalized());
        const engine::Vector3 c1 = m + side;
        const engine::Vector3 c2 = m - side;
        DrawLine(min, c1, color, time);
        DrawLine(min, c2, color, time);
        DrawLine(max, c1, color, time);
        DrawLine(max, c2, color, time);
    }
};

}  // namespace korvel::Commons::Utility::Debug
