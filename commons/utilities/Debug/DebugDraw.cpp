// The shapes of the debug lines.
#include "commons/utilities/Debug/DebugDraw.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/DebugLines.h"

namespace korvel::Commons::Utility::Debug {

namespace {

// Builds points, vectors, segments and rectangles out of single lines. Every shape ends in
// DrawLine, which notes the line in a list with its end time and passes it to the engine to draw.
// Vectors too short to have a usable direction become zero here instead of being divided by almost
// nothing.
engine::Vector3 NormalisedOrZero(const engine::Vector3& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length <= 1e-5f)
        return {0.0f, 0.0f, 0.0f};
    return {v.x / length, v.y / length, v.z / length};
}

}  // namespace

void DebugDraw::DrawLine(const engine::Vector3& start, const engine::Vector3& end,
                         const engine::Color& color, float time) {
    const float now = engine::Time::time();
    // Expired lines are cleared only when a new one is drawn. A line drawn at 10 for 2 seconds is
    // kept through 12; one with time 0 survives further calls at the same time value.
    std::erase_if(lines, [now](const DebugLine& line) { return line.until < now; });
    lines.push_back({start, end, color, time, now + time});
    engine::DebugLines::DrawLine(start, end, color, time);
}

void DebugDraw::DrawPoint(const engine::Vector3& p, const engine::Color& color, float time,
                          float size) {
    // Six arms from the centre make a cross 2 * size wide.
    const engine::Vector3 directions[] = {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0},
                                          {1, 0, 0}, {0, 0, 1},  {0, 0, -1}};
    for (const engine::Vector3& d : directions)
        DrawLine(p, {p.x + d.x * size, p.y + d.y * size, p.z + d.z * size}, color, time);
}

void DebugDraw::DrawVector(const engine::Vector3& origin, const engine::Vector3& vector,
                           const engine::Color& color, float time, float scale) {
    DrawLine(origin,
             {origin.x + vector.x * scale, origin.y + vector.y * scale, origin.z + vector.z * scale},
             color, time);
}

void DebugDraw::DrawSegment(const std::vector<engine::Vector3>& points,
                            const engine::Color& lineColor, const engine::Color& pointColor,
                            float time, float pointSize, bool isPoly) {
    // Adding to i rather than subtracting from size() keeps an empty list from wrapping round to a
    // huge count.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        DrawLine(points[i], points[i + 1], lineColor, time);
    if (pointSize != 0.0f) {
        for (const engine::Vector3& p : points)
            DrawPoint(p, pointColor, time, pointSize);
    }
    if (isPoly && !points.empty())
        DrawLine(points.back(), points.front(), lineColor, time);
}

void DebugDraw::DrawRectangle(const engine::Vector3& min, const engine::Vector3& max,
                              const engine::Vector3& normal, const engine::Color& color, float time) {
    // The sides run along world x projected into the plane (world z when the normal is along x)
    // and across it; turning the half-diagonal by 90 degrees would find a square's corners only.
    const engine::Vector3 n = NormalisedOrZero(normal);
    // Subtracting the part along n leaves the axis's share inside the plane.
    const auto along = [&n](const engine::Vector3& axis) {
        const float d = axis.x * n.x + axis.y * n.y + axis.z * n.z;
        return engine::Vector3{axis.x - n.x * d, axis.y - n.y * d, axis.z - n.z * d};
    };
    engine::Vector3 u = along({1, 0, 0});
    if (u.x * u.x + u.y * u.y + u.z * u.z < 1e-6f)
        u = along({0, 0, 1});
    u = NormalisedOrZero(u);
    const engine::Vector3 diagonal{max.x - min.x, max.y - min.y, max.z - min.z};
    // The diagonal's length along u separates the two sides. With normal (0,1,0), min (0,0,0) and
    // max (4,0,2), u is (1,0,0) and span is 4, so a is (0,0,2) and b is (4,0,0).
    const float span = diagonal.x * u.x + diagonal.y * u.y + diagonal.z * u.z;
    const engine::Vector3 a{max.x - u.x * span, max.y - u.y * span, max.z - u.z * span};
    const engine::Vector3 b{min.x + u.x * span, min.y + u.y * span, min.z + u.z * span};
    DrawLine(min, a, color, time);
    DrawLine(min, b, color, time);
    DrawLine(max, a, color, time);
    DrawLine(max, b, color, time);
}

}  // namespace korvel::Commons::Utility::Debug
