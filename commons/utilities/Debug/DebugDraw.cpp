// The shapes of the debug lines.
#include "commons/utilities/Debug/DebugDraw.h"

#include <cmath>

#include "engine/core/Time.h"

namespace korvel::Commons::Utility::Debug {

namespace {

engine::Vector3 NormalisedOrZero(const engine::Vector3& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length <= 1e-5f)
        return {0.0f, 0.0f, 0.0f};
    return {v.x / length, v.y / length, v.z / length};
}

engine::Vector3 Cross(const engine::Vector3& a, const engine::Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

void DebugDraw::DrawLine(const engine::Vector3& start, const engine::Vector3& end,
                         const engine::Color& color, float time) {
    const float now = engine::Time::time();
    std::erase_if(lines, [now](const DebugLine& line) { return line.until < now; });
    lines.push_back({start, end, color, time, now + time});
}

void DebugDraw::DrawPoint(const engine::Vector3& p, const engine::Color& color, float time,
                          float size) {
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
    const engine::Vector3 m{(min.x + max.x) / 2, (min.y + max.y) / 2, (min.z + max.z) / 2};
    const engine::Vector3 h{min.x - m.x, min.y - m.y, min.z - m.z};
    const float hLength = std::sqrt(h.x * h.x + h.y * h.y + h.z * h.z);
    const engine::Vector3 side = Cross(NormalisedOrZero(h), NormalisedOrZero(normal));
    const engine::Vector3 k{side.x * hLength, side.y * hLength, side.z * hLength};
    const engine::Vector3 a{m.x + k.x, m.y + k.y, m.z + k.z};
    const engine::Vector3 b{m.x - k.x, m.y - k.y, m.z - k.z};
    DrawLine(min, a, color, time);
    DrawLine(min, b, color, time);
    DrawLine(max, a, color, time);
    DrawLine(max, b, color, time);
}

}  // namespace korvel::Commons::Utility::Debug
