// A scroll view: content larger than its viewport, moved by dragging or by
// the mouse wheel and kept inside the viewport's edges. The normalised position reads 0..1 on
// each axis (0 = left or bottom edge shown, 1 = right or top edge shown);
// onValueChanged reports it whenever the content moves.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Rect.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Event<Vector2> onValueChanged;

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    // The clipping window; its own rect transform when none is given.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    // A wheel notch away from the player shows what lies above (or to the
    // left), by scrollSensitivity viewport units per notch.
    void OnScroll(PointerEventData& data) override;
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float unitsPerNotch) { scrollSensitivity_ = unitsPerNotch; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // Content's bounds in the viewport's local space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    void MoveContent(Vector2 offset);
    void ClampContent();
    void NotifyIfMoved();

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    float scrollSensitivity_ = 40.0f;
    Vector2 lastReported_{-1.0f, -1.0f};
};

}  // namespace engine
