// World-space debug lines that stay on screen for a given time: added by any
// code through DrawLine, projected through the main camera (else the first
// camera) into every frame's draw list on top of everything else, and
// dropped once their game time has run out. A line of duration 0 shows for
// one frame. Outside a running engine the lines are ignored.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class DrawList;
class Engine;

class DebugLines {
public:
    // The name every debug line carries in the draw list.
    static constexpr const char* kItemName = "DebugLine";

    explicit DebugLines(Engine& engine);
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;

    // Adds a line to the running engine's list; nothing without an engine.
    static void DrawLine(Vector3 start, Vector3 end, Color color, float duration);

    void Add(Vector3 start, Vector3 end, Color color, float duration);
    std::size_t Count() const { return lines_.size(); }

private:
    struct Line {
        Vector3 start;
        Vector3 end;
        Color color;
        double expiresAt = 0.0;  // game time
    };
    void AppendDraw(Engine& engine);

    std::vector<Line> lines_;
    Subscription build_;
};

}  // namespace engine
