// Canvas fitting, layout, painting order and hit testing.
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Overlay canvases paint over everything a camera draws.
constexpr int kOverlayCamera = 1 << 20;

std::vector<Canvas*> RootCanvases() {
    World* world = World::Current();
    if (world == nullptr) {
        return {};
    }
    std::vector<Canvas*> roots = world->LiveComponents<Canvas>();
    std::erase_if(roots, [](const Canvas* canvas) { return !canvas->isRootCanvas(); });
    return roots;
}

void FitRoot(Canvas& canvas, Vector2 screen) {
    const CanvasScaler* scaler = canvas.GetComponent<CanvasScaler>();
    const float scale = scaler != nullptr && scaler->enabled() ? scaler->ScaleFor(screen) : 1.0f;
    canvas.SetScaleFactor(scale);
    RectTransform& rect = canvas.rectTransform();
    // Each setter re-places the whole tree, so only what differs is set: a
    // frame whose screen did not change costs no full-tree pass here.
    auto same = [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; };
    const Vector2 centre(0.5f, 0.5f);
    const Vector2 size(screen.x / scale, screen.y / scale);
    if (!same(rect.pivot(), centre)) {
        rect.SetPivot(centre);
    }
    if (!same(rect.anchorMin(), centre) || !same(rect.anchorMax(), centre)) {
        rect.SetAnchors(centre, centre);
    }
    if (!same(rect.anchoredPosition(), Vector2::zero())) {
        rect.SetAnchoredPosition(Vector2::zero());
    }
    if (!same(rect.sizeDelta(), size)) {
        rect.SetSizeDelta(size);
    }
    const Transform* parent = rect.parent();
    const Vector3 parentScale = parent != nullptr ? parent->lossyScale() : Vector3::one();
    rect.SetLocalScale(Vector3(scale / (parentScale.x != 0 ? parentScale.x : 1.0f),
                               scale / (parentScale.y != 0 ? parentScale.y : 1.0f), 1.0f));
    rect.SetPosition(Vector3(screen.x * 0.5f, screen.y * 0.5f, rect.position().z));
}

// The live components of one type, found by the object they are on: a frame
// looks each object of the canvases up here instead of testing every one of
// its components by cast. Within an object they keep their attach order.
template <class T>
class ByObject {
public:
    explicit ByObject(World& world) {
        for (T* component : world.LiveComponents<T>())
            entries_.push_back({&component->gameObject(), component});
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.object < b.object; });
    }
    bool empty() const { return entries_.empty(); }
    template <class Fn>
    void ForEach(const GameObject& object, Fn&& fn) const {
        auto it = std::lower_bound(
            entries_.begin(), entries_.end(), &object,
            [](const Entry& entry, const GameObject* key) { return entry.object < key; });
        for (; it != entries_.end() && it->object == &object; ++it)
            fn(*it->component);
    }
    T* First(const GameObject& object) const {
        T* found = nullptr;
        ForEach(object, [&found](T& component) {
            if (found == nullptr)
                found = &component;
        });
        return found;
    }

private:
    struct Entry {
        const GameObject* object;
        T* component;
    };
    std::vector<Entry> entries_;
};

struct LayoutComponents {
    explicit LayoutComponents(World& world) : fitters(world), groups(world) {}
    ByObject<ContentSizeFitter> fitters;
    ByObject<LayoutGroup> groups;
};

void ArrangeTree(Transform& node, const LayoutComponents& live) {
    if (!node.gameObject().activeInHierarchy()) {
        return;
    }
    live.fitters.ForEach(node.gameObject(), [](ContentSizeFitter& fitter) { fitter.Fit(); });
    live.groups.ForEach(node.gameObject(), [](LayoutGroup& group) { group.Arrange(); });
    for (Transform* child : node.children()) {
        ArrangeTree(*child, live);
    }
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
    const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

DrawRect ToScreen(const Rect& r, float screenHeight) {
    return DrawRect{r.xMin(), screenHeight - r.yMax(), r.width, r.height};
}

struct WalkState {
    DrawSortKey key;
    float alpha = 1.0f;
    bool blocks = true;
    bool raycastCanvas = false;
    std::optional<Rect> clip;
};

struct DrawComponents {
    explicit DrawComponents(World& world)
        : canvases(world), groups(world), masks(world), graphics(world) {}
    ByObject<Canvas> canvases;
    ByObject<CanvasGroup> groups;
    ByObject<RectMask2D> masks;
    ByObject<Graphic> graphics;
};

void Walk(Transform& node, WalkState state, Vector2 screen, const DrawComponents& live,
          std::vector<UiEntry>& out) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) {
        return;
    }
    if (Canvas* canvas = live.canvases.First(object)) {
        if (!canvas->isRootCanvas()) {
            state.key.sortingOrder = canvas->EffectiveSortingOrder();
        }
        const GraphicRaycaster* raycaster = object.GetComponent<GraphicRaycaster>();
        state.raycastCanvas = raycaster != nullptr && raycaster->enabled();
    }
    live.groups.ForEach(object, [&state](CanvasGroup& group) {
        if (group.ignoreParentGroups()) {
            state.alpha = group.alpha();
            state.blocks = group.blocksRaycasts();
        } else {
            state.alpha *= group.alpha();
            state.blocks = state.blocks && group.blocksRaycasts();
        }
    });
    auto* rect = RectTransform::Of(&node);
    if (live.masks.First(object) != nullptr && rect != nullptr) {
        const Rect own = rect->WorldRect();
        state.clip = state.clip ? Intersect(*state.clip, own) : own;
    }
    if (rect != nullptr) {
        live.graphics.ForEach(object, [&](Graphic& graphic) {
            UiEntry entry;
            entry.graphic = &graphic;
            entry.screenRect = rect->WorldRect();
            entry.screenClip = state.clip;
            entry.state.key = state.key;
            entry.state.rect = ToScreen(entry.screenRect, screen.y);
            entry.state.alpha = state.alpha;
            entry.state.scale = std::fabs(rect->lossyScale().x);
            if (state.clip) {
                entry.state.clip = ToScreen(*state.clip, screen.y);
            }
            entry.raycastable = graphic.raycastTarget() && state.blocks && state.raycastCanvas;
            out.push_back(std::move(entry));
        });
    }
    for (Transform* child : node.children()) {
        Walk(*child, state, screen, live, out);
    }
}

}  // namespace

DrawSortKey UiSystem::KeyOf(const Canvas& canvas) {
    DrawSortKey key;
    if (canvas.renderMode() == RenderMode::ScreenSpaceOverlay) {
        key.camera = kOverlayCamera;
    } else if (const Camera* camera = canvas.worldCamera()) {
        key.camera = SceneRenderer::CameraKey(*camera);
    } else {
        key.camera = canvas.cameraDepth();
    }
    key.sortingOrder = canvas.sortingOrder();
    return key;
}

void UiSystem::Layout(Vector2 screenSize) {
    World* world = World::Current();
    if (world == nullptr) {
        return;
    }
    const LayoutComponents live(*world);
    for (Canvas* canvas : RootCanvases()) {
        FitRoot(*canvas, screenSize);
        if (!live.fitters.empty() || !live.groups.empty()) {
            ArrangeTree(canvas->transform(), live);
        }
        canvas->rectTransform().RefreshActiveLayout();
    }
}

std::vector<UiEntry> UiSystem::Collect(Vector2 screenSize) {
    std::vector<UiEntry> entries;
    World* world = World::Current();
    if (world == nullptr) {
        return entries;
    }
    const DrawComponents live(*world);
    for (Canvas* canvas : RootCanvases()) {
        WalkState state;
        state.key = KeyOf(*canvas);
        Walk(canvas->transform(), state, screenSize, live, entries);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const UiEntry& a, const UiEntry& b) {
        return std::tie(a.state.key.camera, a.state.key.sortingLayer, a.state.key.sortingOrder) <
               std::tie(b.state.key.camera, b.state.key.sortingLayer, b.state.key.sortingOrder);
    });
    return entries;
}

void UiSystem::AppendDraw(DrawList& list, Vector2 screenSize) {
    for (const UiEntry& entry : Collect(screenSize)) {
        if (entry.state.alpha <= 0.0f) {
            continue;
        }
        entry.graphic->AppendDraw(list, entry.state);
    }
}

std::vector<UiRaycastHit> UiSystem::Raycast(Vector2 point, Vector2 screenSize) {
    // Most points (a drag over the world, a press beside the panels) are over
    // no raycast target at all: the live targets' rectangles say so without
    // walking the canvases. Clipping and groups only take hits away.
    World* world = World::Current();
    if (world == nullptr) {
        return {};
    }
    bool anyUnder = false;
    for (const Graphic* graphic : world->LiveComponents<Graphic>()) {
        const auto* rect = RectTransform::Of(&graphic->transform());
        if (graphic->raycastTarget() && rect != nullptr && rect->WorldRect().Contains(point)) {
            anyUnder = true;
            break;
        }
    }
    if (!anyUnder) {
        return {};
    }
    const std::vector<UiEntry> entries = Collect(screenSize);
    std::vector<UiRaycastHit> hits;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!it->raycastable || !it->screenRect.Contains(point)) {
            continue;
        }
        if (it->screenClip && !it->screenClip->Contains(point)) {
            continue;
        }
        hits.push_back(
            UiRaycastHit{&it->graphic->gameObject(), it->graphic, static_cast<int>(hits.size())});
    }
    return hits;
}

}  // namespace engine
