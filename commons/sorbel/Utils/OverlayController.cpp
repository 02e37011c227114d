// Overlay state and the pointer relay.
#include "commons/sorbel/Utils/OverlayController.h"

#include <algorithm>

#include "commons/sorbel/Elements/UiElement.h"
#include "engine/core/GameObject.h"

namespace korvel::Commons::Sorbel {

// Relays pointer events on the overlay to the elements in listeners_, which is kept oldest first.
// The three pointer handlers differ only in the interaction type they pass to SendInteraction,
// which walks the list from its back. Showing the overlay adds no listener and hiding it empties
// the list, so elements must register again after each hide.
void OverlayController::Initialize() {
    SetState(false);
}

void OverlayController::SetState(bool isActive) {
    if (!isActive) {
        listeners_.clear();
    }
    gameObject().SetActive(isActive);
}

bool OverlayController::IsActive() const {
    return gameObject().activeSelf();
}

void OverlayController::SetListeningElement(UiElement& listener) {
    listeners_.emplace_back(&listener);
}

void OverlayController::RemoveListeningElement(UiElement& listener) {
    // Erases the first match only, so an element registered twice stays listed once; an unlisted
    // element is ignored.
    auto it = std::find(listeners_.begin(), listeners_.end(), engine::Handle<UiElement>(&listener));
    if (it != listeners_.end()) {
        listeners_.erase(it);
    }
}

void OverlayController::OnPointerClick(engine::PointerEventData&) {
    SendInteraction(InteractionType::Click);
}

void OverlayController::OnPointerDown(engine::PointerEventData&) {
    SendInteraction(InteractionType::PointerDown);
}

void OverlayController::OnPointerUp(engine::PointerEventData&) {
    SendInteraction(InteractionType::PointerUp);
}

void OverlayController::SendInteraction(InteractionType type) {
    // A listener may close itself on the press; the rest still hear it with
    // the priority they had when it came.
    const auto snapshot = listeners_;
    const int count = static_cast<int>(snapshot.size());
    // With three listeners, position 2 gets priority 0 and position 0 gets priority 2. An entry
    // without an element is skipped but still uses up its number.
    for (int position = count - 1; position >= 0; --position) {
        if (UiElement* element = snapshot[position].Get()) {
            element->OnOverlayInteraction(type, count - position - 1);
        }
    }
}

}  // namespace korvel::Commons::Sorbel
