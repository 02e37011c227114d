// Toggle state.
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    // The state and the check graphic change before the event, so listeners see the toggle as it
    // now is.
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    // A newly assigned graphic takes on the current state at once, not at the next flip.
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* check = graphic_.Get()) {
        check->SetEnabled(isOn_);
    }
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button == 0 && IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

}  // namespace engine
