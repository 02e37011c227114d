// A clickable control. onClick is raised by a click while the button is
// interactable, or by Click() from code, which obeys the same rule.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Clicks the button as the pointer would; nothing when not interactable.
    void Click();
};

}  // namespace engine
