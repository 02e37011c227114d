// Scrolling content inside a viewport.
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Moves a content rect behind a viewport and reports its normalised position. Drags and wheel
// steps follow one order: MoveContent shifts the content, ClampContent pulls it back to the edges,
// and NotifyIfMoved raises the event if the position differs from the last one reported. The
// normalised setters compute a target directly and skip the clamp step, and LateUpdate repeats
// clamp and notify each frame. Bounds are compared in the viewport's local space, and MoveContent
// converts from there to the space of the content's parent.
void ScrollRect::Awake() {
    gameObject().ReplaceTransform<RectTransform>();
}

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
}

// Falls back to this object's own rect when the handle yields nothing, and may still return null
// if that transform is not a rect transform.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) {
        return v;
    }
    return RectTransform::Of(&transform());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = viewport();
    return view != nullptr ? view->rect() : Rect();
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* content = content_.Get();
    RectTransform* view = viewport();
    if (content == nullptr || view == nullptr) {
        return Rect();
    }
    // Two opposite corners are enough for the bounds; the min and max below put them in order when
    // a negative scale swaps them.
    const auto corners = content->GetWorldCorners();
    const Vector3 min = view->InverseTransformPoint(corners[0]);
    const Vector3 max = view->InverseTransformPoint(corners[2]);
    return Rect::MinMaxRect(std::min(min.x, max.x), std::min(min.y, max.y), std::max(min.x, max.x),
                            std::max(min.y, max.y));
}

Vector2 ScrollRect::normalizedPosition() const {
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    auto axis = [](float contentMin, float contentSize, float viewMin, float viewSize) {
        const float hidden = contentSize - viewSize;
        // With nothing hidden the division has no meaning, so the answer is just 0 or 1: short
        // content resting at the top reads 1, at the left edge 0.
        if (hidden <= 0.0f) {
            return contentMin > viewMin ? 1.0f : 0.0f;
        }
        // Content 300 tall starting at -150 in a view 100 tall starting at -50 hides 200, and (-50
        // + 150) / 200 reads 0.5.
        return (viewMin - contentMin) / hidden;
    };
    return Vector2(axis(content.xMin(), content.width, view.xMin(), view.width),
                   axis(content.yMin(), content.height, view.yMin(), view.height));
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

// Works even when horizontal_ is off, since that flag limits only dragging, the wheel and
// clamping.
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    const float hidden = std::max(0.0f, content.width - view.width);
    // The inverse of normalizedPosition: with 200 hidden and the view starting at -50, a value of
    // 0.25 puts the content's left edge at -100. Values outside 0..1 stop at the nearer edge.
    const float wantedMin = view.xMin() - std::clamp(value, 0.0f, 1.0f) * hidden;
    MoveContent(Vector2(wantedMin - content.xMin(), 0.0f));
    NotifyIfMoved();
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    const float hidden = std::max(0.0f, content.height - view.height);
    const float wantedMin = view.yMin() - std::clamp(value, 0.0f, 1.0f) * hidden;
    MoveContent(Vector2(0.0f, wantedMin - content.yMin()));
    NotifyIfMoved();
}

void ScrollRect::MoveContent(Vector2 offset) {
    RectTransform* content = content_.Get();
    RectTransform* view = viewport();
    if (content == nullptr || view == nullptr || (offset.x == 0.0f && offset.y == 0.0f)) {
        return;
    }
    // The offset is in viewport space; the anchored position is in the
    // content parent's space.
    const Vector3 worldOffset = view->TransformVector(Vector3(offset.x, offset.y, 0.0f));
    const Transform* parent = content->parent();
    const Vector3 local =
        parent != nullptr ? parent->InverseTransformVector(worldOffset) : worldOffset;
    content->SetAnchoredPosition(content->anchoredPosition() + Vector2(local.x, local.y));
}

void ScrollRect::ClampContent() {
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    auto correction = [](float cMin, float cMax, float vMin, float vMax) {
        if (cMax - cMin <= vMax - vMin) {
            return vMax - cMax;  // short content keeps to the top or right edge
        }
        // Content larger than the view can have at most one edge inside it. A bottom edge at -30
        // in a view starting at -50 gives -20, which closes the gap.
        if (cMin > vMin)
            return vMin - cMin;
        if (cMax < vMax)
            return vMax - cMax;
        return 0.0f;
    };
    // An axis that is switched off keeps a zero offset and is left where it is.
    Vector2 offset;
    if (horizontal_) {
        offset.x = correction(content.xMin(), content.xMax(), view.xMin(), view.xMax());
        // Short content in x starts at the left edge.
        if (content.width <= view.width)
            offset.x = view.xMin() - content.xMin();
    }
    if (vertical_) {
        offset.y = correction(content.yMin(), content.yMax(), view.yMin(), view.yMax());
    }
    MoveContent(offset);
}

void ScrollRect::NotifyIfMoved() {
    const Vector2 now = normalizedPosition();
    if (!(now == lastReported_)) {
        // Stored before raising, so a listener that scrolls again from inside the event is
        // compared with this value, not the older one.
        lastReported_ = now;
        onValueChanged.Raise(now);
    }
}

void ScrollRect::OnBeginDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* view = viewport();
    if (view == nullptr) {
        return;
    }
    const Vector3 local = view->InverseTransformVector(Vector3(data.delta.x, data.delta.y, 0.0f));
    MoveContent(Vector2(horizontal_ ? local.x : 0.0f, vertical_ ? local.y : 0.0f));
    ClampContent();
    // Comes after the clamp, so listeners hear the settled position and not one beyond the edge.
    NotifyIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData&) {}

void ScrollRect::OnScroll(PointerEventData& data) {
    // Away from the player (positive y) shows what lies above, so the content
    // goes down; to the right shows what lies there, so it goes left.
    const Vector2 move(horizontal_ ? -data.scrollDelta.x : 0.0f,
                       vertical_ ? -data.scrollDelta.y : 0.0f);
    if (move.x == 0.0f && move.y == 0.0f) {
        return;
    }
    // A wheel delta of 1 in y at the default sensitivity of 40 moves the content 40 viewport units
    // down.
    MoveContent(move * scrollSensitivity_);
    ClampContent();
    NotifyIfMoved();
}

void ScrollRect::LateUpdate() {
    // Content may have grown or shrunk (rows added); keep it inside.
    ClampContent();
    // Reports changes that come without input too, since a different content size alters the
    // normalised position.
    NotifyIfMoved();
}

}  // namespace engine
