// One phase of a level: a grid to fill with a set of pieces.
#pragma once

#include <string>
#include <vector>

#include "engine/serialization/Fields.h"
#include "game/Data/AreaOffsetHolder.h"
#include "game/Data/BlockData.h"
#include "game/Data/LevelGridData.h"
#include "game/Data/LockGridData.h"
#include "game/Data/LockKey.h"
#include "game/Data/PlovetSpawnAreaSettings.h"

namespace korvel::Plovets::Data {

// A piece's index in blockDataArray is its block index in the saved level record.
struct PhaseDatum {
    LevelGridData phaseGridData;
    std::vector<BlockData> blockDataArray;
    std::vector<std::string> phaseWords;
    bool usesCustomSpawnAreaSettings = false;
    PlovetSpawnAreaSettings spawnAreaSettings;
    bool usesCustomGridAreaOffsets = false;
    AreaOffsetHolder customGridAreaOffsets;
    std::vector<LockKey> lockKeysArray;
    LockGridData lockGridData;

    template <class V>
    void Fields(V& v) {
        v(engine::Required("phaseGridData"), phaseGridData);
        v("blockDataArray", blockDataArray);
        v("phaseWords", phaseWords);
        v("usesCustomSpawnAreaSettings", usesCustomSpawnAreaSettings);
        v(engine::OmittedWhenDefault("spawnAreaSettings"), spawnAreaSettings);
        v("usesCustomGridAreaOffsets", usesCustomGridAreaOffsets);
        v(engine::OmittedWhenDefault("customGridAreaOffsets"), customGridAreaOffsets);
        v("lockKeysArray", lockKeysArray);
        v("lockGridData", lockGridData);
    }

    friend bool operator==(const PhaseDatum&, const PhaseDatum&) = default;
};

}  // namespace korvel::Plovets::Data
