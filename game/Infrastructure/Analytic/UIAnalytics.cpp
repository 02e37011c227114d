// Panel events.
#include "game/Infrastructure/Analytic/UIAnalytics.h"

#include "game/Infrastructure/Analytic/AnalyticEventIDs.h"

namespace korvel::Plovets::Infrastructure::Analytic {

// Reports the opening of three panels, matched by exact id, and ignores other elements. The
// tracker is held weakly; once it is gone, an opening passes without an event.
void UIAnalytics::OnElementOpening(const std::string& id) {
    if (id != "ShopPanel" && id != "BookQuestsPanel" && id != "EventsPanel") {
        return;
    }
    if (auto tracker = analyticsTracker_.lock()) {
        tracker->LogEvent(AnalyticEventIDs::PANEL_OPENED, 0,
                          {{AnalyticEventIDs::PANEL_NAME, id}});
    }
}

}  // namespace korvel::Plovets::Infrastructure::Analytic
