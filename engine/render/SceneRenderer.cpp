// World sprites and texts into the draw list.
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/RichText.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/WorldParticleBurst.h"
#include "engine/render/TiltedBoxRenderer.h"

namespace engine {

namespace {

DrawColor ToBytes(const Color& c) {
    return DrawColor::FromFloats(c.r, c.g, c.b, c.a);
}

bool Sees(const Camera& camera, const Component& component) {
    return (camera.cullingMask() & (1 << component.gameObject().layer())) != 0;
}

// A camera's world-to-screen projection with what is the same for every
// point of a frame worked out once: the same arithmetic as
// Camera::WorldToScreenPoint, so both give the same pixels.
class CameraView {
public:
    explicit CameraView(const Camera& camera)
        : inverseRotation_(Quaternion::Inverse(camera.transform().rotation())),
          position_(camera.transform().position()),
          orthographic_(camera.orthographic()),
          orthographicSize_(camera.orthographicSize()),
          halfFieldTangent_(std::tan(camera.fieldOfView() * Mathf::Deg2Rad / 2.0f)),
          aspect_(camera.aspect()),
          width_(static_cast<float>(camera.pixelWidth())),
          height_(static_cast<float>(camera.pixelHeight())),
          near_(camera.nearClipPlane()),
          far_(camera.farClipPlane()) {
        const Quaternion& q = inverseRotation_;
        unrotated_ = q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f;
    }

    Vector3 ToScreen(Vector3 world) const {
        // Most cameras look straight down +z; rotating by the identity changes nothing.
        const Vector3 offset = world - position_;
        const Vector3 view = unrotated_ ? offset : inverseRotation_ * offset;
        const float halfHeight = orthographic_ ? orthographicSize_ : view.z * halfFieldTangent_;
        const Vector2 half{halfHeight * aspect_, halfHeight};
        Vector3 viewport{0.5f, 0.5f, view.z};
        if (half.x != 0.0f && half.y != 0.0f) {
            viewport = {view.x / half.x * 0.5f + 0.5f, view.y / half.y * 0.5f + 0.5f, view.z};
        }
        return {viewport.x * width_, viewport.y * height_, viewport.z};
    }
    bool Clips(float z) const { return z < near_ || z > far_; }

private:
    Quaternion inverseRotation_;
    bool unrotated_ = false;
    Vector3 position_;
    bool orthographic_;
    float orthographicSize_;
    float halfFieldTangent_;
    float aspect_;
    float width_;
    float height_;
    float near_;
    float far_;
};

// The screen box (y down) of a `size` rectangle centred on the object, or
// nothing when any corner is outside the camera's clip range.
std::optional<DrawRect> ScreenBox(const CameraView& view, const Transform& t, Vector2 size,
                                  float screenHeight) {
    const Vector2 half = size * 0.5f;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vector2 corner : {Vector2(-half.x, -half.y), Vector2(half.x, -half.y),
                                 Vector2(half.x, half.y), Vector2(-half.x, half.y)}) {
        const Vector3 screen = view.ToScreen(t.TransformPoint(Vector3(corner.x, corner.y, 0)));
        if (view.Clips(screen.z)) {
            return std::nullopt;
        }
        minX = std::min(minX, screen.x);
        maxX = std::max(maxX, screen.x);
        minY = std::min(minY, screen.y);
        maxY = std::max(maxY, screen.y);
    }
    return DrawRect{minX, screenHeight - maxY, maxX - minX, maxY - minY};
}

// Each live particle as a shape of the burst's size in world units around its point.
void AppendBurst(DrawList& list, const CameraView& view, const WorldParticleBurst& burst,
                 const DrawSortKey& key, float screenHeight) {
    const ParticleBurst& motion = burst.Burst();
    const Vector3 origin = burst.transform().position();
    const float alpha = motion.Alpha();
    if (alpha <= 0.0f)
        return;
    for (const ParticleBurst::Particle& particle : motion.Particles()) {
        const Vector3 centre = origin + Vector3(particle.position.x, particle.position.y, 0.0f);
        const Vector3 a = view.ToScreen(centre);
        if (view.Clips(a.z))
            continue;
        const Vector3 b = view.ToScreen(centre + Vector3(motion.Size(), 0.0f, 0.0f));
        const float size = std::hypot(b.x - a.x, b.y - a.y);
        if (size <= 0.0f)
            continue;
        DrawItem item;
        item.kind = DrawKind::Shape;
        item.key = key;
        item.shape = motion.Shape();
        item.cornerRadius = item.shape == ShapeKind::RoundedRect ? size * 0.25f : 0.0f;
        item.rect = DrawRect{a.x - size * 0.5f, screenHeight - a.y - size * 0.5f, size, size};
        const Color tint = particle.color;
        item.color = DrawColor::FromFloats(tint.r, tint.g, tint.b, tint.a * alpha);
        item.name = burst.name();
        list.Add(std::move(item));
    }
}

void AppendSprite(DrawList& list, const CameraView& view, const SpriteRenderer& sprite,
                  int cameraKey, float screenHeight) {
    const DrawColor tint = ToBytes(sprite.color());
    if (tint.a == 0) {
        return;  // draws nothing
    }
    const std::optional<DrawRect> rect =
        ScreenBox(view, sprite.transform(), sprite.size(), screenHeight);
    if (!rect) {
        return;
    }
    SpriteDraw draw;
    draw.key = DrawSortKey{cameraKey, sprite.sortingLayer(), sprite.sortingOrder()};
    draw.rect = *rect;
    draw.tint = tint;
    draw.name = sprite.name();
    SpriteDrawing::Append(list, sprite.sprite().get(), draw);
}

void AppendText(DrawList& list, const CameraView& view, const TextRenderer& text, int cameraKey,
                float screenHeight) {
    const std::optional<DrawRect> rect =
        ScreenBox(view, text.transform(), text.size(), screenHeight);
    if (!rect) {
        return;
    }
    // Pixels per world unit along the object's up axis, for the font size.
    const Transform& t = text.transform();
    const Vector3 a = view.ToScreen(t.TransformPoint(Vector3(0, 0, 0)));
    const Vector3 b = view.ToScreen(t.TransformPoint(Vector3(0, 1, 0)));
    const float pixelsPerUnit = std::hypot(b.x - a.x, b.y - a.y);
    const RichTextStyle style{ToBytes(text.color()), text.fontSize() * pixelsPerUnit,
                              pixelsPerUnit, text.bold()};
    DrawItem item;
    item.kind = DrawKind::Text;
    item.key = DrawSortKey{cameraKey, text.sortingLayer(), text.sortingOrder()};
    item.rect = *rect;
    item.name = text.name();
    item.runs = RichText::Parse(text.text(), style);
    item.alignment = text.alignment();
    item.wrap = false;
    list.Add(std::move(item));
}

// One thing a camera draws, with its place in painting order.
struct WorldDraw {
    enum class Kind : std::uint8_t { Sprite, Text, Burst };
    std::uint64_t order;     // sorting layer, then order in layer
    std::uint32_t sequence;  // as listed: sprites, texts, bursts
    Kind kind;
    Component* component;
};

// Sorting layer and order packed into one number that orders as they do.
std::uint64_t PaintingOrder(int layer, int order) {
    const auto ordered = [](int value) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(value) ^ 0x80000000u);
    };
    return ordered(layer) << 32 | ordered(order);
}

// The frame's cameras and draws, kept so that a frame reuses the memory of the last.
struct FrameDraws final : World::Extension {
    std::vector<Camera*> cameras;
    std::vector<WorldDraw> draws;
};

}  // namespace

int SceneRenderer::CameraKey(const Camera& camera) {
    return static_cast<int>(std::floor(camera.depth()));
}

void SceneRenderer::AppendDraw(DrawList& list) {
    World* world = World::Current();
    if (world == nullptr) {
        return;
    }
    FrameDraws& frame = world->Extend<FrameDraws>();
    std::vector<Camera*>& cameras = frame.cameras;
    cameras.clear();
    world->ForEachLive<Camera>([&cameras](Camera& camera) { cameras.push_back(&camera); });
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
    // Drawing runs no game code, so the live lists are read in place.
    // Tilted box scenes carry their own view; their key places them among the cameras.
    world->ForEachLive<TiltedBoxRenderer>(
        [&list](const TiltedBoxRenderer& tilted) { tilted.AppendDraw(list); });
    std::vector<WorldDraw>& draws = frame.draws;
    for (Camera* camera : cameras) {
        const int key = CameraKey(*camera);
        const CameraView view(*camera);
        // What the camera sees, put in painting order here (by sorting layer
        // and order, then sprites, texts and bursts each in their list's order,
        // as the list's own sort would leave them) so that the frame's sort
        // finds the world already in order and moves none of its items.
        draws.clear();
        auto add = [&](WorldDraw::Kind kind, Component& component, int layer, int order) {
            if (Sees(*camera, component)) {
                draws.push_back({PaintingOrder(layer, order),
                                 static_cast<std::uint32_t>(draws.size()), kind, &component});
            }
        };
        world->ForEachLive<SpriteRenderer>([&](SpriteRenderer& sprite) {
            add(WorldDraw::Kind::Sprite, sprite, sprite.sortingLayer(), sprite.sortingOrder());
        });
        world->ForEachLive<TextRenderer>([&](TextRenderer& text) {
            if (!text.text().empty()) {
                add(WorldDraw::Kind::Text, text, text.sortingLayer(), text.sortingOrder());
            }
        });
        world->ForEachLive<WorldParticleBurst>([&](WorldParticleBurst& burst) {
            add(WorldDraw::Kind::Burst, burst, burst.sortingLayer(), burst.sortingOrder());
        });
        const auto before = [](const WorldDraw& a, const WorldDraw& b) {
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        };
        if (!std::is_sorted(draws.begin(), draws.end(), before)) {
            std::sort(draws.begin(), draws.end(), before);
        }
        for (const WorldDraw& draw : draws) {
            switch (draw.kind) {
                case WorldDraw::Kind::Sprite:
                    AppendSprite(list, view, static_cast<const SpriteRenderer&>(*draw.component),
                                 key, screenHeight);
                    break;
                case WorldDraw::Kind::Text:
                    AppendText(list, view, static_cast<const TextRenderer&>(*draw.component),
                               key, screenHeight);
                    break;
                case WorldDraw::Kind::Burst: {
                    const auto& burst = static_cast<const WorldParticleBurst&>(*draw.component);
                    AppendBurst(list, view, burst,
                                DrawSortKey{key, burst.sortingLayer(), burst.sortingOrder()},
                                screenHeight);
                    break;
                }
            }
        }
    }
}

}  // namespace engine
