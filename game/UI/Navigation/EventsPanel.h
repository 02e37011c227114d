// The events tab's panel: for now one entry, the daily levels, whose button opens their panel.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "commons/sorbel/Elements/UiPanel.h"

namespace korvel::Plovets::UI::Navigation {

class EventsPanelProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return false; }
    std::function<void()> OnOpenDailyLevelsPanelCommand;
};

class EventsPanel final : public korvel::Commons::Sorbel::UiPanel<EventsPanelProperty> {
public:
    // The daily-levels button.
    void OpenDailyLevelsCommand() {
        if (property && property->OnOpenDailyLevelsPanelCommand)
            property->OnOpenDailyLevelsPanelCommand();
    }
};

}  // namespace korvel::Plovets::UI::Navigation
