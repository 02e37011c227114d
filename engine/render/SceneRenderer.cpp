// World sprites into the draw list.
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

DrawColor ToBytes(const Color& c) {
    return DrawColor::FromFloats(c.r, c.g, c.b, c.a);
}

}  // namespace

int SceneRenderer::CameraKey(const Camera& camera) {
    return static_cast<int>(std::floor(camera.depth()));
}

void SceneRenderer::AppendDraw(DrawList& list) {
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    for (Camera* camera : cameras) {
        if (camera->clearFlags() == CameraClearFlags::SolidColor ||
            camera->clearFlags() == CameraClearFlags::Skybox) {
            list.SetClearColor(ToBytes(camera->backgroundColor()));
            break;
        }
    }
    const float screenHeight = static_cast<float>(Screen::height());
    const std::vector<SpriteRenderer*> sprites = Object::FindObjectsOfType<SpriteRenderer>();
    for (Camera* camera : cameras) {
        for (SpriteRenderer* sprite : sprites) {
            if (!sprite->enabled() ||
                (camera->cullingMask() & (1 << sprite->gameObject().layer())) == 0) {
                continue;
            }
            const Vector2 half = sprite->size() * 0.5f;
            const Transform& t = sprite->transform();
            float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
            bool inFront = true;
            for (const Vector2 corner : {Vector2(-half.x, -half.y), Vector2(half.x, -half.y),
                                         Vector2(half.x, half.y), Vector2(-half.x, half.y)}) {
                const Vector3 screen =
                    camera->WorldToScreenPoint(t.TransformPoint(Vector3(corner.x, corner.y, 0)));
                inFront = inFront && screen.z >= camera->nearClipPlane() &&
                          screen.z <= camera->farClipPlane();
                minX = std::min(minX, screen.x);
                maxX = std::max(maxX, screen.x);
                minY = std::min(minY, screen.y);
                maxY = std::max(maxY, screen.y);
            }
            if (!inFront) {
                continue;
            }
            SpriteDraw draw;
            draw.key =
                DrawSortKey{CameraKey(*camera), sprite->sortingLayer(), sprite->sortingOrder()};
            draw.rect = DrawRect{minX, screenHeight - maxY, maxX - minX, maxY - minY};
            draw.tint = ToBytes(sprite->color());
            draw.name = sprite->name();
            SpriteDrawing::Append(list, sprite->sprite().get(), draw);
        }
    }
}

}  // namespace engine
