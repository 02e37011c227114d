// The base of everything visible in UI: a colour, whether pointer hit tests
// may land on it (raycast target), and the drawing it adds to the frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiDrawState.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // A multiplier a control puts over the colour to show its state (pressed,
    // disabled) without changing the authored colour.
    const Color& stateTint() const { return stateTint_; }
    void SetStateTint(const Color& tint) { stateTint_ = tint; }

    RectTransform& rectTransform() const;
    // The nearest canvas above (or on) this object; null outside any canvas.
    Canvas* canvas() const;

    // Adds this graphic's drawing. Called by the UI pass in hierarchy order.
    virtual void AppendDraw(DrawList& list, const UiDrawState& state) const = 0;

protected:
    void Awake() override;
    Color EffectiveColor() const { return color_ * stateTint_; }

private:
    Color color_ = Color::white();
    Color stateTint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
