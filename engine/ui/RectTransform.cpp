// Rect transform placement.
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Keeps the layout inputs, the local position derived from them and the cached measures in step.
// Setters go through SetInputs, which skips repeated values on a placed rect and otherwise calls
// Changed, so the rect and the rects below it are placed again, parents before children. Control
// also runs the other way: an outside write to the local position arrives in
// OnLocalPlacementChanged and is added to the anchored position. The flags placed_ and writing_
// keep the two directions from feeding each other.
bool RectTransform::SameInputs(const RectLayoutInput& a, const RectLayoutInput& b) {
    // Bits, not ==: a sign of zero or a NaN still counts as a change.
    static_assert(sizeof(RectLayoutInput) == 10 * sizeof(float), "inputs are plain floats");
    return std::memcmp(&a, &b, sizeof(RectLayoutInput)) == 0;
}

void RectTransform::SetAnchorMin(Vector2 value) {
    SetInputs([&](RectLayoutInput& in) { in.anchorMin = value; });
}
void RectTransform::SetAnchorMax(Vector2 value) {
    SetInputs([&](RectLayoutInput& in) { in.anchorMax = value; });
}
// Both anchors change in one step, so the subtree is laid out once and never with only one of them
// updated.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetInputs([&](RectLayoutInput& in) {
        in.anchorMin = min;
        in.anchorMax = max;
    });
}
void RectTransform::SetAnchoredPosition(Vector2 value) {
    SetInputs([&](RectLayoutInput& in) { in.anchoredPosition = value; });
}
void RectTransform::SetSizeDelta(Vector2 value) {
    SetInputs([&](RectLayoutInput& in) { in.sizeDelta = value; });
}
// The anchored position keeps its value, so the rectangle shifts around the pivot point: at width
// 100, going from pivot 0.5 to 0 moves the local left edge from -50 to 0.
void RectTransform::SetPivot(Vector2 value) {
    SetInputs([&](RectLayoutInput& in) { in.pivot = value; });
}
void RectTransform::SetOffsetMin(Vector2 value) {
    SetInputs([&](RectLayoutInput& in) { RectLayout::SetOffsetMin(in, value); });
}
void RectTransform::SetOffsetMax(Vector2 value) {
    SetInputs([&](RectLayoutInput& in) { RectLayout::SetOffsetMax(in, value); });
}

void RectTransform::Stretch(Vector2 insetMin, Vector2 insetMax) {
    SetInputs([&](RectLayoutInput& in) {
        in.anchorMin = Vector2::zero();
        in.anchorMax = Vector2::one();
        RectLayout::SetOffsetMin(in, insetMin);
        // Negated because OffsetMax grows outwards while the inset is measured inwards. Left and
        // right insets of 10 and 30 give a size delta of -40, so a parent 200 wide leaves 160.
        RectLayout::SetOffsetMax(in, -insetMax);
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent != nullptr ? parent->rect().size() : Vector2::zero();
    SetInputs([&](RectLayoutInput& in) {
        if (axis == Axis::Horizontal) {
            // Solves Compute's size formula for the delta: for size 120 in a parent 200 wide with
            // anchors 0.25 to 0.75 it is 120 - 100 = 20. The delta is fixed now, so a later change
            // of the parent's size still changes this one.
            in.sizeDelta.x = size - parentSize.x * (in.anchorMax.x - in.anchorMin.x);
        } else {
            in.sizeDelta.y = size - parentSize.y * (in.anchorMax.y - in.anchorMin.y);
        }
    });
}

// Looks at the direct parent only; a plain transform in between counts as having no rect above.
const RectTransform* RectTransform::ParentRect() const {
    return Of(parent());
}

Rect RectTransform::rect() const {
    const std::uint64_t generation = rectGeneration();
    // Generation 0 never counts as a hit, because measuredGeneration_ starts at 0 and would match
    // before anything was measured.
    if (measuredGeneration_ == generation && generation != 0) {
        return measured_;
    }
    const RectTransform* parent = ParentRect();
    // A rect with no rect above it (a canvas root) measures its size delta alone.
    const Rect parentRect = parent != nullptr ? parent->rect() : Rect();
    Remember(RectLayout::Compute(parentRect, in_).localRect, generation);
    return measured_;
}

void RectTransform::Remember(const Rect& local, std::uint64_t generation) const {
    measured_ = local;
    measuredGeneration_ = generation;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Matrix4x4& m = localToWorldMatrix();
    return {m.MultiplyPoint3x4(Vector3(r.xMin(), r.yMin(), 0.0f)),
            m.MultiplyPoint3x4(Vector3(r.xMin(), r.yMax(), 0.0f)),
            m.MultiplyPoint3x4(Vector3(r.xMax(), r.yMax(), 0.0f)),
            m.MultiplyPoint3x4(Vector3(r.xMax(), r.yMin(), 0.0f))};
}

Rect RectTransform::WorldRect() const {
    // Brings the matrix up to date first, so its version says whether it moved.
    localToWorldMatrix();
    const std::uint64_t generation = rectGeneration();
    // Both keys are needed: the generation covers the rectangle, the matrix version covers
    // movement, rotation or scale that leaves the rectangle's size alone.
    if (worldGeneration_ == generation && generation != 0 &&
        worldMatrixVersion_ == matrixVersion()) {
        return world_;
    }
    const auto corners = GetWorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    world_ = Rect::MinMaxRect(minX, minY, maxX, maxY);
    worldGeneration_ = generation;
    worldMatrixVersion_ = matrixVersion();
    return world_;
}

void RectTransform::PlaceInParent() {
    if (const RectTransform* parent = ParentRect()) {
        PlaceWithin(parent->rect());
    }
}

Rect RectTransform::PlaceWithin(const Rect& parentRect) {
    const RectLayoutResult placed = RectLayout::Compute(parentRect, in_);
    Remember(placed.localRect, rectGeneration());
    const Vector3 local = localPosition();
    // An unplaced rect writes even when the position already matches. Only x and y come from the
    // layout; z is kept as it stands.
    if (!placed_ || local.x != placed.pivotInParent.x || local.y != placed.pivotInParent.y) {
        // Marks the write as the layout's own, so OnLocalPlacementChanged does not add it to the
        // anchored position a second time.
        writing_ = true;
        SetLocalPosition(Vector3(placed.pivotInParent.x, placed.pivotInParent.y, local.z));
        writing_ = false;
    }
    writtenPosition_ = placed.pivotInParent;
    placed_ = true;
    return placed.localRect;
}

void RectTransform::RefreshWithin(const Rect& parentRect, bool activeOnly) {
    if (activeOnly && !gameObject().activeInHierarchy()) {
        return;
    }
    const Rect own = PlaceWithin(parentRect);
    for (Transform* child : children()) {
        // A child without a rect transform is skipped together with everything below it.
        if (RectTransform* rectChild = Of(child)) {
            rectChild->RefreshWithin(own, activeOnly);
        }
    }
}

void RectTransform::RefreshLayout() {
    if (const RectTransform* parent = ParentRect()) {
        RefreshWithin(parent->rect(), false);
        return;
    }
    // Not placed itself (no rect above it): its children are.
    const Rect own = rect();
    for (Transform* child : children()) {
        if (RectTransform* rectChild = Of(child)) {
            rectChild->RefreshWithin(own, false);
        }
    }
}

void RectTransform::RefreshActiveLayout() {
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    if (const RectTransform* parent = ParentRect()) {
        RefreshWithin(parent->rect(), true);
        return;
    }
    const Rect own = rect();
    for (Transform* child : children()) {
        if (RectTransform* rectChild = Of(child)) {
            rectChild->RefreshWithin(own, true);
        }
    }
}

void RectTransform::Changed() {
    // Noted before the refresh, so the measures taken during it are stored under the generation
    // read after the change.
    NoteRectsChanged();
    RefreshLayout();
}

void RectTransform::OnParentChanged() {
    // Anchors, size and anchored position keep their values and now read
    // against the new parent's rectangle, as a freshly made child's do.
    placed_ = false;
    // With placed_ cleared, the coming pass writes the position afresh instead of taking the old
    // parent's numbers as a base.
    NoteRectsChanged();
    RefreshLayout();
}

void RectTransform::OnLocalPlacementChanged() {
    if (writing_) {
        return;
    }
    if (!placed_) {
        // Moved before its first placement: the next layout pass must place it.
        NoteMovedBelowRoot();
        return;
    }
    // Someone moved the object through its local position (a tween, game
    // code): the anchored position follows, so the next layout keeps it there.
    const Vector3 local = localPosition();
    const Vector2 moved(local.x - writtenPosition_.x, local.y - writtenPosition_.y);
    if (moved.x != 0.0f || moved.y != 0.0f) {
        // Compute adds the anchored position unscaled, so adding the same difference reproduces
        // the new place: written at x 10 and moved to 15, the anchored x grows by 5.
        in_.anchoredPosition += moved;
        writtenPosition_ = Vector2(local.x, local.y);
    }
}

void RectTransform::CopyPlacementFrom(const Transform& previous) {
    Transform::CopyPlacementFrom(previous);
    if (const RectTransform* rect = Of(&previous)) {
        in_ = rect->in_;
    }
    // Clearing this also lets the next setter through SetInputs even if it repeats the copied
    // values.
    placed_ = false;
    NoteRectsChanged();
}

}  // namespace engine
