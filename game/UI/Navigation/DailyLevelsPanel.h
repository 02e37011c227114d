// The daily levels, opened from the events panel: a play button (no daily level is played yet)
// and a close button back to the events panel.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "commons/sorbel/Elements/UiPanel.h"

namespace korvel::Plovets::UI::Navigation {

class DailyLevelsPanelProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return false; }
    std::function<void()> OnCloseDailyLevelsPanelCommand;
    std::function<void()> OnPlayDailyLevelsCommand;
};

class DailyLevelsPanel final : public korvel::Commons::Sorbel::UiPanel<DailyLevelsPanelProperty> {
public:
    void CloseCommand() {
        if (property && property->OnCloseDailyLevelsPanelCommand)
            property->OnCloseDailyLevelsPanelCommand();
    }
    void PlayCommand() {
        if (property && property->OnPlayDailyLevelsCommand)
            property->OnPlayDailyLevelsCommand();
    }
};

}  // namespace korvel::Plovets::UI::Navigation
