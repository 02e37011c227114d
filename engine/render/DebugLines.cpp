// Timed debug lines into the draw list.
#include "engine/render/DebugLines.h"

#include <algorithm>
#include <limits>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

DebugLines::DebugLines(Engine& engine) {
    // Subscribed after the scene and UI hooks, so the lines land after the
    // frame's sort and paint over everything.
    build_ = engine.Phase(FramePhase::BuildFrame).SubscribeScoped([this](Engine& e) {
        AppendDraw(e);
    });
}

void DebugLines::DrawLine(Vector3 start, Vector3 end, Color color, float duration) {
    if (Engine* engine = Engine::Current()) {
        engine->Service<DebugLines>().Add(start, end, color, duration);
    }
}

void DebugLines::Add(Vector3 start, Vector3 end, Color color, float duration) {
    lines_.push_back({start, end, color, Time::timeAsDouble() + std::max(0.0f, duration)});
}

void DebugLines::AppendDraw(Engine& engine) {
    Camera* camera = Camera::main();
    if (camera == nullptr) {
        const std::vector<Camera*> cameras = Camera::allCameras();
        camera = cameras.empty() ? nullptr : cameras.front();
    }
    if (camera != nullptr) {
        const float screenHeight = static_cast<float>(Screen::height());
        const DrawSortKey key{SceneRenderer::CameraKey(*camera), std::numeric_limits<int>::max(),
                              std::numeric_limits<int>::max()};
        for (const Line& line : lines_) {
            const Vector3 a = camera->WorldToScreenPoint(line.start);
            const Vector3 b = camera->WorldToScreenPoint(line.end);
            DrawItem item;
            item.kind = DrawKind::Line;
            item.key = key;
            item.x1 = a.x;
            item.y1 = screenHeight - a.y;
            item.x2 = b.x;
            item.y2 = screenHeight - b.y;
            item.thickness = 1.0f;
            item.color = DrawColor::FromFloats(line.color.r, line.color.g, line.color.b,
                                               line.color.a);
            item.name = kItemName;
            engine.frame().Add(std::move(item));
        }
    }
    // Lines whose time ran out by this frame were shown once more and go now.
    const double now = Time::timeAsDouble();
    std::erase_if(lines_, [now](const Line& line) { return line.expiresAt <= now; });
}

}  // namespace engine
