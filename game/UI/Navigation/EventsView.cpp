// The events tab's panel.
#include "game/UI/Navigation/EventsView.h"

#include "game/UI/Navigation/TabPanels.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Navigation {

void EventsView::OpenPanel() { TabPanels::Open(root_, UIElementNames::EventsPanel, "Events Panel"); }

void EventsView::ClosePanel() {
    TabPanels::Close(root_, UIElementNames::EventsPanel, "Events Panel");
}

}  // namespace korvel::Plovets::UI::Navigation
