// Slider value and visuals.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool Vertical(SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
}  // namespace

// The bounds are ordered before std::clamp, which is undefined when its low bound is above its
// high one, so a range set as 10 to 0 still limits values to 0..10.
float Slider::Clamp(float value) const {
    float v = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_) {
        // std::round takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        v = std::round(v);
    }
    return v;
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

// Every change of the value comes through here. The value and both rectangles are up to date
// before the event is raised, so a listener that reads the slider sees the new state.
void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    const bool changed = clamped != value_;
    value_ = clamped;
    // Runs even when the value is the same, because the range may have changed: 5 sits at 0.5 in
    // 0..10 but at 0.25 in 0..20.
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Raise(value_);
    }
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it counts as the start edge.
    if (max_ == min_) {
        return 0.0f;
    }
    // Also holds for a descending range: 7 in 10..0 gives -3 / -10 = 0.3.
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    // The input is not limited here but in Clamp: 1.5 on 0..10 asks for 15 and ends as 10.
    SetValue(min_ + (max_ - min_) * value);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Fits the old value into the new range and notifies if that moved it: 8 becomes 5 when the
    // range shrinks to 0..5.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const int axis = Vertical(direction_) ? 1 : 0;
    const bool reversed = Reversed(direction_);
    // Replaces only the component on the slider's axis; the vector is passed by value, so the
    // caller's copy stays as it was.
    auto along = [axis](Vector2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 min = Vector2::zero();
        Vector2 max = Vector2::one();
        // At t = 0.3 the fill spans 0 to 0.3 of its parent, or 0.7 to 1 when reversed.
        if (reversed) {
            min = along(min, 1.0f - t);
        } else {
            max = along(max, t);
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        const float at = reversed ? 1.0f - t : t;
        // Both anchors meet on the slider's axis, so the handle's length there comes from its own
        // size delta, while across the axis it spans its parent.
        handle->SetAnchors(along(Vector2::zero(), at), along(Vector2::one(), at));
    }
}

void Slider::SetFromPointer(const PointerEventData& data) {
    RectTransform* handle = handleRect_.Get();
    RectTransform* fill = fillRect_.Get();
    // Anchors are fractions of the parent's rectangle, so the pointer is measured in that same
    // rectangle, the handle's parent first. With neither part set the cast yields null and the
    // press changes nothing.
    const auto* area = dynamic_cast<const RectTransform*>(
        handle != nullptr ? handle->parent() : (fill != nullptr ? fill->parent() : nullptr));
    if (area == nullptr) {
        return;
    }
    const Vector3 local = area->InverseTransformPoint(Vector3(data.position.x, data.position.y, 0));
    const Rect r = area->rect();
    const bool vertical = Vertical(direction_);
    const float size = vertical ? r.height : r.width;
    if (size <= 0.0f) {
        return;
    }
    // With a width of 200, xMin at -100 and local.x at 50, t is 150 / 200 = 0.75; a reversed
    // slider takes 0.25.
    float t = vertical ? (local.y - r.yMin()) / size : (local.x - r.xMin()) / size;
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(Reversed(direction_) ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) {
        // The value jumps to the pointer on the press itself, without waiting for a drag.
        SetFromPointer(data);
    }
}

// Nothing to prepare: UiPointerInput::Move calls OnDrag right after this, within the same move.
void Slider::OnBeginDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) {
        SetFromPointer(data);
    }
}

}  // namespace engine
