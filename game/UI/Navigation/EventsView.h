// The events tab's presenter: it opens and closes "EventsPanel" and, from the panel's button,
// the daily-levels panel through the presenter it owns.
#pragma once

#include <memory>

#include "commons/sorbel/Core/Sorbel.h"
#include "game/UI/Navigation/DailyLevelsView.h"
#include "game/UI/Navigation/EventsPanel.h"

namespace korvel::Plovets::UI::Navigation {

class EventsView final {
public:
    explicit EventsView(korvel::Commons::Sorbel::Sorbel& root);

    void OpenPanel();
    // Closes the daily levels first; asks the framework to close the events panel even when it
    // is not open, so a stray close is logged rather than lost.
    void ClosePanel();
    const std::shared_ptr<EventsPanelProperty>& Property() const { return property_; }
    DailyLevelsView& DailyLevels() { return dailyLevels_; }

private:
    void OnOpenDailyLevelsPanel();

    korvel::Commons::Sorbel::Sorbel& root_;
    std::shared_ptr<EventsPanelProperty> property_;
    DailyLevelsView dailyLevels_;
};

}  // namespace korvel::Plovets::UI::Navigation
