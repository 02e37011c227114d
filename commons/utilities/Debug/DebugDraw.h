// Debug line drawing: points, vectors, segments and rectangles as coloured lines shown for a
// while. Lines are kept here until their time is up, for whatever draws the scene's debug
// overlay; each line also goes to the engine's timed debug lines, which draw it.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::Utility::Debug {

struct DebugLine {
    engine::Vector3 start;
    engine::Vector3 end;
    engine::Color color;
    // Seconds it is shown for.
    float duration = 0.0f;
    // Game time it goes at.
    float until = 0.0f;
};

class DebugDraw {
public:
    DebugDraw() = delete;

    static void DrawLine(const engine::Vector3& start, const engine::Vector3& end,
                         const engine::Color& color, float time);
    // Six lines of `size` along the axes, both ways.
    static void DrawPoint(const engine::Vector3& point, const engine::Color& color, float time,
                          float size);
    static void DrawVector(const engine::Vector3& origin, const engine::Vector3& vector,
                           const engine::Color& color, float time, float scale);
    // Lines between consecutive points, markers of pointSize at each (none for 0), and with
    // isPoly a closing line back to the first point.
    static void DrawSegment(const std::vector<engine::Vector3>& points, const engine::Color& lineColor,
                            const engine::Color& pointColor, float time, float pointSize,
                            bool isPoly);
    // The rectangle with opposite corners min and max lying across `normal`.
    static void DrawRectangle(const engine::Vector3& min, const engine::Vector3& max,
                              const engine::Vector3& normal, const engine::Color& color, float time);

    // The lines still shown (drawn since the last Clear, their time not yet up at the last
    // draw).
    [[nodiscard]] static const std::vector<DebugLine>& Lines() { return lines; }
    static void Clear() { lines.clear(); }

private:
    static inline std::vector<DebugLine> lines;
};

}  // namespace korvel::Commons::Utility::Debug
