// The level clock's settings: the extra-time offer, the levels whose clock holds while a
// tutorial runs, and how often the remaining time reaches the saved level record.
#pragma once

#include <string>
#include <vector>

#include "game/CoreGameplay/Systems/LevelManagers/PrefailTimeOfferSettings.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

struct LevelTimeControllerSettings {
    PrefailTimeOfferSettings offerSettings;
    std::vector<std::string> levelNamesToPauseTimerWhileTutorialInProgress;
    // Whole seconds; must be positive.
    int intervalToUpdateTimePersistence = 5;

    const PrefailTimeOfferSettings& OfferSettings() const { return offerSettings; }
    const std::vector<std::string>& LevelNamesToPauseTimerWhileTutorialInProgress() const {
        return levelNamesToPauseTimerWhileTutorialInProgress;
    }
    int IntervalToUpdateTimePersistence() const { return intervalToUpdateTimePersistence; }

    template <class V>
    void Fields(V& v) {
        v("offerSettings", offerSettings);
        v("levelNamesToPauseTimerWhileTutorialInProgress",
          levelNamesToPauseTimerWhileTutorialInProgress);
        v("intervalToUpdateTimePersistence", intervalToUpdateTimePersistence);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
