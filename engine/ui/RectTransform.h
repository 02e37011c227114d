// The transform of a UI object: a rectangle placed inside its parent's
// rectangle by anchors (parts of the parent, 0..1), a pivot (a part of its
// own size), a size delta and an anchored position. It writes the ordinary
// local position from those numbers, so the whole transform machinery (world
// matrices, point conversion) works for UI objects unchanged. Local spaces
// have y pointing up, as in the world.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectLayout.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() : Transform(true) {}

    // The transform as a rect transform, or null: a flag test, not a cast.
    static RectTransform* Of(Transform* transform) {
        return transform != nullptr && transform->isRectTransform()
                   ? static_cast<RectTransform*>(transform)
                   : nullptr;
    }
    static const RectTransform* Of(const Transform* transform) {
        return transform != nullptr && transform->isRectTransform()
                   ? static_cast<const RectTransform*>(transform)
                   : nullptr;
    }

    Vector2 anchorMin() const { return in_.anchorMin; }
    Vector2 anchorMax() const { return in_.anchorMax; }
    Vector2 anchoredPosition() const { return in_.anchoredPosition; }
    Vector2 sizeDelta() const { return in_.sizeDelta; }
    Vector2 pivot() const { return in_.pivot; }
    Vector2 offsetMin() const { return RectLayout::OffsetMin(in_); }
    Vector2 offsetMax() const { return RectLayout::OffsetMax(in_); }

    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetPivot(Vector2 value);
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Stretches over the parent with the given insets (left, bottom) and
    // (right, top) measured inwards.
    void Stretch(Vector2 insetMin = Vector2::zero(), Vector2 insetMax = Vector2::zero());
    // Makes the size along one axis `size`, whatever the anchors span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space (origin at the pivot).
    Rect rect() const;
    // World-space corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The world-space bounding rectangle of the corners.
    Rect WorldRect() const;

    // Re-places this rect and every rect below it from their parents'
    // current rectangles. Setters do this themselves; the UI's layout pass
    // calls it when a canvas changes size.
    void RefreshLayout();
    // The same for the active part of the subtree only: the UI's per-frame
    // layout pass, which need not place what is not shown (an inactive
    // subtree is placed again by the first pass after it is shown, before it
    // is drawn or hit).
    void RefreshActiveLayout();

protected:
    void OnParentChanged() override;
    void OnLocalPlacementChanged() override;
    void CopyPlacementFrom(const Transform& previous) override;

private:
    // Places this rect in its parent from its anchors, size and position.
    void PlaceInParent();
    // The same within the parent's rectangle, already known; gives this
    // rect's own, so a pass down the tree measures each rect once.
    Rect PlaceWithin(const Rect& parentRect);
    void RefreshWithin(const Rect& parentRect, bool activeOnly);
    const RectTransform* ParentRect() const;
    void Changed();
    // Applies a change to the inputs. A placed rect given the values it
    // already has changes nothing and re-places nothing: layout passes set
    // the same anchors and sizes every frame.
    template <class Change>
    void SetInputs(Change change) {
        RectLayoutInput next = in_;
        change(next);
        if (placed_ && SameInputs(next, in_)) {
            return;
        }
        in_ = next;
        Changed();
    }
    static bool SameInputs(const RectLayoutInput& a, const RectLayoutInput& b);
    void Remember(const Rect& local, std::uint64_t generation) const;

    RectLayoutInput in_;
    Vector2 writtenPosition_;  // the local x, y this rect last wrote
    bool placed_ = false;      // writtenPosition_ is meaningful
    bool writing_ = false;
    // The last measures, kept while the world's rect generation (and, for
    // the world rectangle, the world matrix) stays the same.
    mutable Rect measured_;
    mutable std::uint64_t measuredGeneration_ = 0;
    mutable Rect world_;
    mutable std::uint64_t worldGeneration_ = 0;
    mutable std::uint32_t worldMatrixVersion_ = 0;
};

}  // namespace engine
