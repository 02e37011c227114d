// One standard level: its phases in play order and what the level flow needs to know of it.
#pragma once

#include <string>
#include <vector>

#include "engine/serialization/Fields.h"
#include "game/Data/LevelDifficulty.h"
#include "game/Data/PhaseDatum.h"

namespace korvel::Plovets::Data {

struct LevelDatum {
    std::vector<PhaseDatum> phaseData;
    LevelDifficulty difficulty = LevelDifficulty::None;
    std::string tutorialID;
    std::string appVersion;
    std::string levelName;

    template <class V>
    void Fields(V& v) {
        v(engine::Required("levelName"), levelName);
        v("difficulty", difficulty);
        v("tutorialID", tutorialID);
        v("appVersion", appVersion);
        v(engine::Required("phaseData"), phaseData);
    }

    friend bool operator==(const LevelDatum&, const LevelDatum&) = default;
};

}  // namespace korvel::Plovets::Data
