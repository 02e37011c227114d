// Control state and tint.
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Tracks whether a control is pressed and usable and shows it as a tint on a target graphic.
// Pointer events and setters change the state and then call UpdateTint, which picks the colour
// from scratch.
void Selectable::Awake() {
    gameObject().ReplaceTransform<RectTransform>();
    if (!targetGraphic_) {
        targetGraphic_ = GetComponent<Graphic>();
    }
}

void Selectable::OnDisable() {
    pressed_ = false;
    UpdateTint();
}

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    if (!value) {
        // Drops a press in progress, so the control does not come back pressed when it is made
        // interactable again.
        pressed_ = false;
    }
    UpdateTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableAt(*this);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    UpdateTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) {
        pressed_ = true;
        UpdateTint();
    }
}

// Clears the press without asking IsInteractable, as the control may have become unusable since
// the press began.
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    UpdateTint();
}

void Selectable::UpdateTint() {
    Graphic* graphic = targetGraphic_.Get();
    if (graphic == nullptr) {
        return;
    }
    // Tested first, so the disabled tint wins over a press.
    if (!IsInteractable()) {
        graphic->SetStateTint(disabledTint_);
    } else if (pressed_) {
        graphic->SetStateTint(pressedTint_);
    } else {
        graphic->SetStateTint(Color::white());
    }
}

}  // namespace engine
