// Canvas fitting, layout, painting order and hit testing.
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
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

// What the UI's frame passes do, worked out from the hierarchy once and kept
// while the world's structure generation stays the same: the root canvases,
// and for each the fitters and groups to run and the drawing steps in tree
// order. Objects inactive in the hierarchy and objects with nothing the UI
// draws or arranges leave no step, so they cost a frame nothing. The steps
// point at components directly: nothing is freed while the generation holds,
// as destroys are applied between frames and each one moves it on.
struct ArrangeStep {
    ContentSizeFitter* fitter = nullptr;  // one of the two
    LayoutGroup* group = nullptr;
};

struct DrawStep {
    enum class Kind : std::uint8_t { Save, Restore, Canvas, Group, Mask, Graphic };
    Kind kind = Kind::Save;
    bool rootCanvas = false;                      // Canvas: no canvas above it
    Component* component = nullptr;               // Canvas, CanvasGroup or Graphic
    const GraphicRaycaster* raycaster = nullptr;  // Canvas: its first raycaster, if any
    const RectTransform* rect = nullptr;          // Mask, Graphic
};

struct RootPlan {
    Canvas* canvas = nullptr;
    std::vector<ArrangeStep> arrange;
    std::vector<DrawStep> draw;
    std::size_t graphics = 0;
};

struct PlanBits {
    explicit PlanBits(World& world)
        : fitters(world.RegistryBit<ContentSizeFitter>()),
          groups(world.RegistryBit<LayoutGroup>()),
          canvases(world.RegistryBit<Canvas>()),
          canvasGroups(world.RegistryBit<CanvasGroup>()),
          masks(world.RegistryBit<RectMask2D>()),
          graphics(world.RegistryBit<Graphic>()),
          raycasters(world.RegistryBit<GraphicRaycaster>()) {}
    std::uint32_t fitters, groups, canvases, canvasGroups, masks, graphics, raycasters;
};

template <class T>
T* FirstLive(const GameObject& object, std::uint32_t bit) {
    T* found = nullptr;
    World::ForEachLiveOn<T>(object, bit, [&found](T& component) {
        if (found == nullptr)
            found = &component;
    });
    return found;
}

void PlanArrange(Transform& node, const PlanBits& bits, std::vector<ArrangeStep>& out) {
    const GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) {
        return;
    }
    World::ForEachLiveOn<ContentSizeFitter>(
        object, bits.fitters, [&out](ContentSizeFitter& fitter) { out.push_back({&fitter, nullptr}); });
    World::ForEachLiveOn<LayoutGroup>(object, bits.groups,
                                      [&out](LayoutGroup& group) { out.push_back({nullptr, &group}); });
    for (Transform* child : node.children()) {
        PlanArrange(*child, bits, out);
    }
}

void PlanDraw(Transform& node, const PlanBits& bits, RootPlan& plan) {
    const GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) {
        return;
    }
    using Kind = DrawStep::Kind;
    std::vector<DrawStep>& out = plan.draw;
    Canvas* canvas = FirstLive<Canvas>(object, bits.canvases);
    const RectTransform* rect = RectTransform::Of(&node);
    const bool masks = rect != nullptr && FirstLive<RectMask2D>(object, bits.masks) != nullptr;
    const bool grouped = FirstLive<CanvasGroup>(object, bits.canvasGroups) != nullptr;
    // What this object changes holds for its subtree only.
    const bool changes = canvas != nullptr || grouped || masks;
    if (changes) {
        out.push_back({Kind::Save});
    }
    if (canvas != nullptr) {
        DrawStep step{Kind::Canvas};
        step.component = canvas;
        step.rootCanvas = canvas->isRootCanvas();
        step.raycaster = World::FirstOn<GraphicRaycaster>(object, bits.raycasters);
        out.push_back(step);
    }
    World::ForEachLiveOn<CanvasGroup>(object, bits.canvasGroups, [&out](CanvasGroup& group) {
        DrawStep step{Kind::Group};
        step.component = &group;
        out.push_back(step);
    });
    if (masks) {
        DrawStep step{Kind::Mask};
        step.rect = rect;
        out.push_back(step);
    }
    if (rect != nullptr) {
        World::ForEachLiveOn<Graphic>(object, bits.graphics, [&](Graphic& graphic) {
            DrawStep step{Kind::Graphic};
            step.component = &graphic;
            step.rect = rect;
            out.push_back(step);
            ++plan.graphics;
        });
    }
    for (Transform* child : node.children()) {
        PlanDraw(*child, bits, plan);
    }
    if (changes) {
        out.push_back({Kind::Restore});
    }
}

// Shared, so a pass keeps the plans it runs even if a rebuild happens under it.
using RootPlans = std::shared_ptr<const std::vector<RootPlan>>;

class UiPlans final : public World::Extension {
public:
    RootPlans For(World& world) {
        if (!roots_ || generation_ != world.structureGeneration()) {
            roots_ = Build(world);
            generation_ = world.structureGeneration();
            // Never placed yet: no count matches.
            placedAt_.assign(roots_->size(), std::nullopt);
        }
        return roots_;
    }

    // Re-places the active rects of root `index` unless nothing has needed it
    // since the last time: a rect given new inputs places its own subtree at
    // once and a placed rect moved from outside follows with its anchored
    // position, so only a change of hierarchy or activity (a new plan) or a
    // rect moved before it was first placed (counted on its root) leaves work
    // here.
    void PlaceActive(World& world, std::size_t index, RectTransform& root) {
        const std::uint32_t moves = root.root().movesBelow();
        if (index < placedAt_.size() && placedAt_[index] == moves &&
            generation_ == world.structureGeneration()) {
            return;
        }
        root.RefreshActiveLayout();
        if (index < placedAt_.size() && generation_ == world.structureGeneration()) {
            placedAt_[index] = root.root().movesBelow();
        }
    }

private:
    static RootPlans Build(World& world) {
        const PlanBits bits(world);
        auto roots = std::make_shared<std::vector<RootPlan>>();
        for (Canvas* canvas : world.LiveComponents<Canvas>()) {
            if (!canvas->isRootCanvas()) {
                continue;
            }
            RootPlan plan;
            plan.canvas = canvas;
            PlanArrange(canvas->transform(), bits, plan.arrange);
            PlanDraw(canvas->transform(), bits, plan);
            roots->push_back(std::move(plan));
        }
        return roots;
    }

    std::uint64_t generation_ = 0;
    RootPlans roots_;
    std::vector<std::optional<std::uint32_t>> placedAt_;  // per root: its moves when last placed
};

void RunDraw(const RootPlan& plan, Vector2 screen, std::vector<WalkState>& saved,
             std::vector<UiEntry>& out) {
    using Kind = DrawStep::Kind;
    WalkState state;
    state.key = UiSystem::KeyOf(*plan.canvas);
    for (const DrawStep& step : plan.draw) {
        switch (step.kind) {
            case Kind::Save:
                saved.push_back(state);
                break;
            case Kind::Restore:
                state = saved.back();
                saved.pop_back();
                break;
            case Kind::Canvas: {
                const auto& canvas = static_cast<const Canvas&>(*step.component);
                if (!step.rootCanvas) {
                    state.key.sortingOrder = canvas.EffectiveSortingOrder();
                }
                state.raycastCanvas = step.raycaster != nullptr && step.raycaster->enabled();
                break;
            }
            case Kind::Group: {
                const auto& group = static_cast<const CanvasGroup&>(*step.component);
                if (group.ignoreParentGroups()) {
                    state.alpha = group.alpha();
                    state.blocks = group.blocksRaycasts();
                } else {
                    state.alpha *= group.alpha();
                    state.blocks = state.blocks && group.blocksRaycasts();
                }
                break;
            }
            case Kind::Mask: {
                const Rect own = step.rect->WorldRect();
                state.clip = state.clip ? Intersect(*state.clip, own) : own;
                break;
            }
            case Kind::Graphic: {
                auto& graphic = static_cast<Graphic&>(*step.component);
                UiEntry entry;
                entry.graphic = &graphic;
                entry.screenRect = step.rect->WorldRect();
                entry.screenClip = state.clip;
                entry.state.key = state.key;
                entry.state.rect = ToScreen(entry.screenRect, screen.y);
                entry.state.alpha = state.alpha;
                entry.state.scale = std::fabs(step.rect->lossyScale().x);
                if (state.clip) {
                    entry.state.clip = ToScreen(*state.clip, screen.y);
                }
                entry.raycastable = graphic.raycastTarget() && state.blocks && state.raycastCanvas;
                out.push_back(std::move(entry));
                break;
            }
        }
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
    UiPlans& plans = world->Extend<UiPlans>();
    const RootPlans roots = plans.For(*world);
    for (std::size_t i = 0; i < roots->size(); ++i) {
        const RootPlan& plan = (*roots)[i];
        FitRoot(*plan.canvas, screenSize);
        for (const ArrangeStep& step : plan.arrange) {
            if (step.fitter != nullptr) {
                step.fitter->Fit();
            } else {
                step.group->Arrange();
            }
        }
        plans.PlaceActive(*world, i, plan.canvas->rectTransform());
    }
}

namespace {

// The entries of every root canvas in painting order, into `entries` (cleared first).
void CollectInto(World& world, Vector2 screenSize, std::vector<UiEntry>& entries,
                 std::vector<WalkState>& saved) {
    entries.clear();
    const RootPlans roots = world.Extend<UiPlans>().For(world);
    std::size_t graphics = 0;
    for (const RootPlan& plan : *roots) {
        graphics += plan.graphics;
    }
    entries.reserve(graphics);
    saved.clear();
    for (const RootPlan& plan : *roots) {
        RunDraw(plan, screenSize, saved, entries);
    }
    const auto before = [](const UiEntry& a, const UiEntry& b) {
        return std::tie(a.state.key.camera, a.state.key.sortingLayer, a.state.key.sortingOrder) <
               std::tie(b.state.key.camera, b.state.key.sortingLayer, b.state.key.sortingOrder);
    };
    if (!std::is_sorted(entries.begin(), entries.end(), before)) {
        std::stable_sort(entries.begin(), entries.end(), before);
    }
}

// The frame's entries and walk stack, kept so that a frame reuses the memory of the last.
struct FrameEntries final : World::Extension {
    std::vector<UiEntry> entries;
    std::vector<WalkState> saved;
};

}  // namespace

std::vector<UiEntry> UiSystem::Collect(Vector2 screenSize) {
    std::vector<UiEntry> entries;
    World* world = World::Current();
    if (world == nullptr) {
        return entries;
    }
    std::vector<WalkState> saved;
    CollectInto(*world, screenSize, entries, saved);
    return entries;
}

void UiSystem::AppendDraw(DrawList& list, Vector2 screenSize) {
    World* world = World::Current();
    if (world == nullptr) {
        return;
    }
    FrameEntries& frame = world->Extend<FrameEntries>();
    CollectInto(*world, screenSize, frame.entries, frame.saved);
    for (const UiEntry& entry : frame.entries) {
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
    // Only graphics under a root canvas can be hit, and the plans list them.
    const RootPlans roots = world->Extend<UiPlans>().For(*world);
    bool anyUnder = false;
    for (const RootPlan& plan : *roots) {
        for (const DrawStep& step : plan.draw) {
            if (step.kind == DrawStep::Kind::Graphic &&
                static_cast<const Graphic&>(*step.component).raycastTarget() &&
                step.rect->WorldRect().Contains(point)) {
                anyUnder = true;
                break;
            }
        }
        if (anyUnder) {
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
