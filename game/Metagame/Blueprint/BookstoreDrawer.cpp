// The bookstore scene into tilted boxes.
#include "game/Metagame/Blueprint/BookstoreDrawer.h"

#include <algorithm>
#include <cmath>

#include "commons/metagame/blueprint/ObjectActivatorEditModeController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace korvel::Plovets::Metagame::Blueprint {

namespace {

// After each late update this turns the shown meshes below the drawer's own node into axis-aligned
// boxes, blends their colours towards the background, drops those off the screen and hands the
// rest to the box renderer along with the camera's view and light. Picking runs the other way: it
// projects item colliders through the camera's view and compares them with a screen point. Both
// paths take local points through world space into the tilted axes with the same helper, so boxes,
// light and view must all stay in those axes. Without a camera, neither does anything.
std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(
        std::lround(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t));
}

// The world box around the points, in the tilted view's axes.
template <class Points>
engine::TiltedBox Around(const engine::Transform& transform, const Points& points) {
    // The bounds start inverted so that the first point replaces both. With no points the size
    // would stay hugely negative, so callers must pass at least one: CollectUnder skips empty
    // meshes and PickSlot passes eight corners.
    engine::Vector3 low(1e30f, 1e30f, 1e30f);
    engine::Vector3 high(-1e30f, -1e30f, -1e30f);
    for (const engine::Vector3& local : points) {
        // Points are transformed before they are compared, so the box grows around a turned node:
        // a 2 by 2 footprint turned 45 degrees gives about 2.83 by 2.83.
        const engine::Vector3 p = BookstoreCamera::ToTilted(transform.TransformPoint(local));
        low = engine::Vector3(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
        high = engine::Vector3(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
    }
    return engine::TiltedBox{low, high - low, {}};
}

void CollectUnder(const engine::Transform& node, std::vector<engine::TiltedBox>& out, float fade,
                  engine::DrawColor background) {
    const engine::GameObject& object = node.gameObject();
    // An inactive object ends the whole branch, while a missing or disabled renderer further down
    // leaves out just this node's box and still visits its children.
    if (!object.activeInHierarchy()) {
        return;
    }
    const auto* renderer = object.GetComponent<engine::MeshRenderer>();
    const auto* filter = object.GetComponent<engine::MeshFilter>();
    if (renderer != nullptr && renderer->enabled() && filter != nullptr && filter->mesh() &&
        !filter->mesh()->vertices.empty()) {
        engine::TiltedBox box = Around(node, filter->mesh()->vertices);
        const auto material = renderer->sharedMaterial();
        const engine::Color c = material ? material->color : engine::Color::white();
        box.color = engine::DrawColor::FromFloats(c.r, c.g, c.b, c.a);
        if (fade > 0.0f) {
            // Alpha is kept and only the colour channels move: a channel of 100 against a
            // background of 237 at fade 0.5 gives 168.5, rounded to 169.
            box.color = engine::DrawColor{Mix(box.color.r, background.r, fade),
                                          Mix(box.color.g, background.g, fade),
                                          Mix(box.color.b, background.b, fade), box.color.a};
        }
        out.push_back(box);
    }
    for (int i = 0; i < node.childCount(); ++i) {
        CollectUnder(*node.GetChild(i), out, fade, background);
    }
}

}  // namespace

void BookstoreDrawer::Collect(const engine::Transform& root, std::vector<engine::TiltedBox>& out,
                              float fade, engine::DrawColor background) {
    out.clear();
    // The clamp keeps Mix between its two ends; a fade of 1.5 from 100 to 237 would give 305.5,
    // which no longer fits a byte.
    CollectUnder(root, out, std::clamp(fade, 0.0f, 1.0f), background);
}

void BookstoreDrawer::OnEnable() {
    if (engine::Engine* engine = engine::Engine::Current()) {
        // The callback captures this, so the subscription is held in a member and must not outlive
        // the enabled state.
        refresh = engine->Phase(engine::FramePhase::AfterLateUpdate).SubscribeScoped(
            [this](engine::Engine&) { Refresh(); });
    }
}

// Assigning an empty subscription lets go of the held one, which stops the per-frame refills until
// the next OnEnable.
void BookstoreDrawer::OnDisable() { refresh = engine::Subscription(); }

void BookstoreDrawer::Refresh() {
    auto* target = renderer.Get();
    const auto* eye = camera.Get();
    if (target == nullptr || eye == nullptr) {
        return;
    }
    // The renderer's own vector is filled in place, and the culling below then removes entries
    // from that same vector.
    Collect(transform(), target->boxes(), eye->FadeAlpha(), background);
    const BookstoreView& look = eye->Look();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const engine::TiltedView view = eye->View(width, height);
    // Only what the screen shows is ordered and drawn.
    const engine::DrawRect screen{0.0f, 0.0f, width, height};
    // A box that merely touches the screen's edge has an intersection of zero width or height and
    // is dropped too.
    std::erase_if(target->boxes(), [&](const engine::TiltedBox& box) {
        const engine::DrawRect seen = engine::TiltedBoxes::ScreenBounds(view, box).Intersect(screen);
        return seen.width <= 0.0f || seen.height <= 0.0f;
    });
    target->SetView(view);
    // The light direction goes through the same axis change as the boxes; the default (-0.4, 0.7,
    // 0.6) becomes (-0.4, -0.6, 0.7), with up now on z.
    target->SetLight(engine::TiltedLight{BookstoreCamera::ToTilted(engine::Vector3(look.towardsLight)),
                                         look.ambient, look.diffuse});
    target->SetKey(engine::DrawSortKey{0, kSortingLayer, 0, 0.0f});
}

korvel::Commons::MetaGame::Blueprint::ItemSlotController* BookstoreDrawer::PickSlot(
    engine::Vector2 screenPoint) const {
    const auto* eye = camera.Get();
    if (eye == nullptr) {
        return nullptr;
    }
    const engine::TiltedView view = eye->View(static_cast<float>(engine::Screen::width()),
                                              static_cast<float>(engine::Screen::height()));
    korvel::Commons::MetaGame::Blueprint::ItemSlotController* best = nullptr;
    float bestDepth = 1e30f;
    for (auto* edit :
         engine::Object::FindObjectsOfType<korvel::Commons::MetaGame::Blueprint::ObjectActivatorEditModeController>()) {
        const auto* collider = dynamic_cast<const engine::BoxCollider*>(edit->touchCollider.Get());
        // The cast also yields null for an empty handle or a collider of another shape, so just
        // enabled box colliders on active objects can be picked.
        if (collider == nullptr || !collider->enabled() || !edit->gameObject().activeInHierarchy()) {
            continue;
        }
        const engine::Vector3 c = collider->center();
        const engine::Vector3 h = collider->size() * 0.5f;
        std::vector<engine::Vector3> corners;
        for (int k = 0; k < 8; ++k) {
            // The bits of k choose the side on x, y and z: k = 5 is +x, -y, +z.
            corners.emplace_back(c.x + ((k & 1) != 0 ? h.x : -h.x), c.y + ((k & 2) != 0 ? h.y : -h.y),
                                 c.z + ((k & 4) != 0 ? h.z : -h.z));
        }
        const engine::TiltedBox box = Around(edit->transform(), corners);
        float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
        for (int k = 0; k < 8; ++k) {
            const engine::Vector3 p(box.min.x + ((k & 1) != 0 ? box.size.x : 0.0f),
                                    box.min.y + ((k & 2) != 0 ? box.size.y : 0.0f),
                                    box.min.z + ((k & 4) != 0 ? box.size.z : 0.0f));
            const engine::DrawPoint s = view.Project(p).screen;
            left = std::min(left, s.x);
            right = std::max(right, s.x);
            top = std::min(top, s.y);
            bottom = std::max(bottom, s.y);
        }
        // The test uses the upright rectangle around the projected corners, so a point beside the
        // slanted outline but inside that rectangle still counts as a hit.
        if (screenPoint.x < left || screenPoint.x > right || screenPoint.y < top ||
            screenPoint.y > bottom) {
            continue;
        }
        const float depth =
            view.Project(box.min + box.size * 0.5f).depth;
        auto* slot = edit->GetComponent<korvel::Commons::MetaGame::Blueprint::ItemSlotController>();
        // Smaller depth is nearer, measured at the box's middle; on equal depths the first one
        // found stays.
        if (slot != nullptr && depth < bestDepth) {
            bestDepth = depth;
            best = slot;
        }
    }
    return best;
}

}  // namespace korvel::Plovets::Metagame::Blueprint
