// Settings of the core game's analytics reports.
#pragma once

namespace korvel::Plovets::Infrastructure::Analytic {

struct CoreAnalyticParameters {
    // Piece removals are reported up to and including this level number.
    int levelToStopBlockRemoveEvent = 30;

    template <class V>
    void Fields(V& v) {
        v("levelToStopBlockRemoveEvent", levelToStopBlockRemoveEvent);
    }
};

}  // namespace korvel::Plovets::Infrastructure::Analytic
