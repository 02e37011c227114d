// The base of UI controls: whether it responds (interactable, and every
// canvas group above lets it), and the colour tint its target graphic shows
// for the normal, pressed and disabled states.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable, enabled and active, and not switched off by a canvas group.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    void SetPressedTint(const Color& tint) { pressedTint_ = tint; }
    void SetDisabledTint(const Color& tint) { disabledTint_ = tint; }
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override { UpdateTint(); }
    void OnDisable() override;
    void LateUpdate() override { UpdateTint(); }
    void UpdateTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Handle<Graphic> targetGraphic_;
    Color pressedTint_{0.82f, 0.82f, 0.82f, 1.0f};
    Color disabledTint_{0.78f, 0.78f, 0.78f, 0.55f};
};

}  // namespace engine
