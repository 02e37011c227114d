// The saved in-progress level: which level and phase, the placed pieces, the revealed
// letters and the clock, so an unfinished level resumes where it was left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/CoreGameplay/Systems/LevelManagers/PlovetPositionHolder.h"
#include "game/CoreGameplay/Systems/LevelManagers/XYHolder.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

struct LevelDataPersistence {
    static constexpr const char* TypeName =
        "korvel.Plovets.CoreGameplay.Systems.LevelManagers.LevelDataPersistence";

    // Empty in a new record.
    std::optional<std::string> levelName;
    int phaseIndex = 0;
    float timeLeft = 0.0f;
    // The pieces on the grid in the current phase, in placement order; at most one entry
    // per piece.
    std::vector<PlovetPositionHolder> plovetPositionHolder;
    std::vector<XYHolder> indicatedLetters;
    std::string appVersion;

    template <class V>
    void Fields(V& v) {
        v("levelName", levelName);
        v("phaseIndex", phaseIndex);
        v("timeLeft", timeLeft);
        v("plovetPositionHolder", plovetPositionHolder);
        v("indicatedLetters", indicatedLetters);
        v("appVersion", appVersion);
    }

    friend bool operator==(const LevelDataPersistence&, const LevelDataPersistence&) = default;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
