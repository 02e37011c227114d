// Button clicks.
#include "engine/ui/Button.h"

namespace engine {

// Passes clicks of pointer button 0 to Click, which raises onClick while the control is
// interactable.
void Button::OnPointerClick(PointerEventData& data) {
    if (data.button == 0) {
        Click();
    }
}

void Button::Click() {
    if (IsInteractable()) {
        onClick.Raise();
    }
}

}  // namespace engine
