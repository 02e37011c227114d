// Rect transform placement.
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void RectTransform::SetAnchorMin(Vector2 value) {
    in_.anchorMin = value;
    Changed();
}
void RectTransform::SetAnchorMax(Vector2 value) {
    in_.anchorMax = value;
    Changed();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    in_.anchorMin = min;
    in_.anchorMax = max;
    Changed();
}
void RectTransform::SetAnchoredPosition(Vector2 value) {
    in_.anchoredPosition = value;
    Changed();
}
void RectTransform::SetSizeDelta(Vector2 value) {
    in_.sizeDelta = value;
    Changed();
}
void RectTransform::SetPivot(Vector2 value) {
    in_.pivot = value;
    Changed();
}
void RectTransform::SetOffsetMin(Vector2 value) {
    RectLayout::SetOffsetMin(in_, value);
    Changed();
}
void RectTransform::SetOffsetMax(Vector2 value) {
    RectLayout::SetOffsetMax(in_, value);
    Changed();
}

void RectTransform::Stretch(Vector2 insetMin, Vector2 insetMax) {
    in_.anchorMin = Vector2::zero();
    in_.anchorMax = Vector2::one();
    RectLayout::SetOffsetMin(in_, insetMin);
    RectLayout::SetOffsetMax(in_, -insetMax);
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent != nullptr ? parent->rect().size() : Vector2::zero();
    if (axis == Axis::Horizontal) {
        in_.sizeDelta.x = size - parentSize.x * (in_.anchorMax.x - in_.anchorMin.x);
    } else {
        in_.sizeDelta.y = size - parentSize.y * (in_.anchorMax.y - in_.anchorMin.y);
    }
    Changed();
}

const RectTransform* RectTransform::ParentRect() const {
    return Of(parent());
}

Rect RectTransform::rect() const {
    const RectTransform* parent = ParentRect();
    // A rect with no rect above it (a canvas root) measures its size delta alone.
    const Rect parentRect = parent != nullptr ? parent->rect() : Rect();
    return RectLayout::Compute(parentRect, in_).localRect;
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
    const auto corners = GetWorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect::MinMaxRect(minX, minY, maxX, maxY);
}

void RectTransform::PlaceInParent() {
    if (const RectTransform* parent = ParentRect()) {
        PlaceWithin(parent->rect());
    }
}

Rect RectTransform::PlaceWithin(const Rect& parentRect) {
    const RectLayoutResult placed = RectLayout::Compute(parentRect, in_);
    const Vector3 local = localPosition();
    if (!placed_ || local.x != placed.pivotInParent.x || local.y != placed.pivotInParent.y) {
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
    RefreshLayout();
}

void RectTransform::OnParentChanged() {
    // Anchors, size and anchored position keep their values and now read
    // against the new parent's rectangle, as a freshly made child's do.
    placed_ = false;
    RefreshLayout();
}

void RectTransform::OnLocalPlacementChanged() {
    if (writing_ || !placed_) {
        return;
    }
    // Someone moved the object through its local position (a tween, game
    // code): the anchored position follows, so the next layout keeps it there.
    const Vector3 local = localPosition();
    const Vector2 moved(local.x - writtenPosition_.x, local.y - writtenPosition_.y);
    if (moved.x != 0.0f || moved.y != 0.0f) {
        in_.anchoredPosition += moved;
        writtenPosition_ = Vector2(local.x, local.y);
    }
}

void RectTransform::CopyPlacementFrom(const Transform& previous) {
    Transform::CopyPlacementFrom(previous);
    if (const RectTransform* rect = Of(&previous)) {
        in_ = rect->in_;
    }
    placed_ = false;
}

}  // namespace engine
