// The daily-levels panel: its play button gives feedback only, as no daily level exists yet.
#include "game/UI/Navigation/DailyLevelsView.h"

#include "game/UI/Navigation/PanelButtonFeedback.h"
#include "game/UI/Navigation/TabPanels.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Navigation {

// Presents the daily-levels panel: the constructor binds the property's two commands to this view,
// and the panel's buttons reach the handlers through them. Both handlers give button feedback, but
// only the close handler goes on to change the screen. The commands capture this view, so it must
// outlive their use.
DailyLevelsView::DailyLevelsView(korvel::Commons::Sorbel::Sorbel& root)
    : root_(root), property_(std::make_shared<DailyLevelsPanelProperty>()) {
    property_->OnPlayDailyLevelsCommand = [this] { OnPlayDailyLevels(); };
    property_->OnCloseDailyLevelsPanelCommand = [this] { OnCloseDailyLevelsPanel(); };
}

void DailyLevelsView::OpenPanel() {
    TabPanels::Open(root_, UIElementNames::DailyLevelsPanel, "Daily Levels Panel", property_);
}

void DailyLevelsView::ClosePanel() {
    TabPanels::Close(root_, UIElementNames::DailyLevelsPanel, "Daily Levels Panel");
}

void DailyLevelsView::OnPlayDailyLevels() {
    PanelButtonFeedback(root_, UIElementNames::DailyLevelsPanel, "OnPlayDailyLevelsCommand");
}

// The feedback names this panel, so it is requested before the panel is closed.
void DailyLevelsView::OnCloseDailyLevelsPanel() {
    PanelButtonFeedback(root_, UIElementNames::DailyLevelsPanel, "OnCloseDailyLevelsPanelCommand");
    ClosePanel();
}

}  // namespace korvel::Plovets::UI::Navigation
