// The daily-levels panel's presenter, owned by the events tab's presenter: it opens
// "DailyLevelsPanel" over the events panel and closes it from its close button.
#pragma once

#include <memory>

#include "commons/sorbel/Core/Sorbel.h"
#include "game/UI/Navigation/DailyLevelsPanel.h"

namespace korvel::Plovets::UI::Navigation {

class DailyLevelsView final {
public:
    explicit DailyLevelsView(korvel::Commons::Sorbel::Sorbel& root);

    void OpenPanel();
    void ClosePanel();
    const std::shared_ptr<DailyLevelsPanelProperty>& Property() const { return property_; }

private:
    void OnPlayDailyLevels();
    void OnCloseDailyLevelsPanel();

    korvel::Commons::Sorbel::Sorbel& root_;
    std::shared_ptr<DailyLevelsPanelProperty> property_;
};

}  // namespace korvel::Plovets::UI::Navigation
