// The events tab's panel and its daily-levels button.
#include "game/UI/Navigation/EventsView.h"

#include "game/UI/Navigation/PanelButtonFeedback.h"
#include "game/UI/Navigation/TabPanels.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Navigation {

// Presents the events panel and owns the daily-levels presenter, whose panel opens from a button
// here. The button's command is bound once in the constructor and captures this view, which must
// therefore outlive its use.
EventsView::EventsView(korvel::Commons::Sorbel::Sorbel& root)
    : root_(root), property_(std::make_shared<EventsPanelProperty>()), dailyLevels_(root) {
    property_->OnOpenDailyLevelsPanelCommand = [this] { OnOpenDailyLevelsPanel(); };
}

void EventsView::OpenPanel() {
    TabPanels::Open(root_, UIElementNames::EventsPanel, "Events Panel", property_);
}

void EventsView::ClosePanel() {
    // Asked for on every close, whether or not the daily levels were opened.
    dailyLevels_.ClosePanel();
    TabPanels::Close(root_, UIElementNames::EventsPanel, "Events Panel", false);
}

void EventsView::OnOpenDailyLevelsPanel() {
    PanelButtonFeedback(root_, UIElementNames::EventsPanel, "OnOpenDailyLevelsPanelCommand");
    dailyLevels_.OpenPanel();
}

}  // namespace korvel::Plovets::UI::Navigation
