// Canvas fitting, layout, painting order and hit testing.
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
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
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Object::FindObjectsOfType<Canvas>()) {
        if (canvas->enabled() && canvas->isRootCanvas()) {
            roots.push_back(canvas);
        }
    }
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

void ArrangeTree(Transform& node) {
    if (!node.gameObject().activeInHierarchy()) {
        return;
    }
    for (ContentSizeFitter* fitter : node.gameObject().GetComponents<ContentSizeFitter>()) {
        if (fitter->enabled()) {
            fitter->Fit();
        }
    }
    for (LayoutGroup* group : node.gameObject().GetComponents<LayoutGroup>()) {
        if (group->enabled()) {
            group->Arrange();
        }
    }
    for (Transform* child : node.children()) {
        ArrangeTree(*child);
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

void Walk(Transform& node, WalkState state, Vector2 screen, std::vector<UiEntry>& out) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) {
        return;
    }
    if (Canvas* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->enabled()) {
        if (!canvas->isRootCanvas()) {
            state.key.sortingOrder = canvas->EffectiveSortingOrder();
        }
        const GraphicRaycaster* raycaster = object.GetComponent<GraphicRaycaster>();
        state.raycastCanvas = raycaster != nullptr && raycaster->enabled();
    }
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) {
            continue;
        }
        if (group->ignoreParentGroups()) {
            state.alpha = group->alpha();
            state.blocks = group->blocksRaycasts();
        } else {
            state.alpha *= group->alpha();
            state.blocks = state.blocks && group->blocksRaycasts();
        }
    }
    auto* rect = dynamic_cast<RectTransform*>(&node);
    if (RectMask2D* mask = object.GetComponent<RectMask2D>();
        mask != nullptr && mask->enabled() && rect != nullptr) {
        const Rect own = rect->WorldRect();
        state.clip = state.clip ? Intersect(*state.clip, own) : own;
    }
    if (rect != nullptr) {
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->enabled()) {
                continue;
            }
            UiEntry entry;
            entry.graphic = graphic;
            entry.screenRect = rect->WorldRect();
            entry.screenClip = state.clip;
            entry.state.key = state.key;
            entry.state.rect = ToScreen(entry.screenRect, screen.y);
            entry.state.alpha = state.alpha;
            entry.state.scale = std::fabs(rect->lossyScale().x);
            if (state.clip) {
                entry.state.clip = ToScreen(*state.clip, screen.y);
            }
            entry.raycastable = graphic->raycastTarget() && state.blocks && state.raycastCanvas;
            out.push_back(std::move(entry));
        }
    }
    for (Transform* child : node.children()) {
        Walk(*child, state, screen, out);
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
    for (Canvas* canvas : RootCanvases()) {
        FitRoot(*canvas, screenSize);
        ArrangeTree(canvas->transform());
        canvas->rectTransform().RefreshActiveLayout();
    }
}

std::vector<UiEntry> UiSystem::Collect(Vector2 screenSize) {
    std::vector<UiEntry> entries;
    for (Canvas* canvas : RootCanvases()) {
        WalkState state;
        state.key = KeyOf(*canvas);
        Walk(canvas->transform(), state, screenSize, entries);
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
