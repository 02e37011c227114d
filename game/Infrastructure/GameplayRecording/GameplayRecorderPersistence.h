// The recording of the stage being played, or of the last stage left
// unfinished, kept in the save store.
#pragma once

#include <optional>
#include <vector>

#include "game/Infrastructure/GameplayRecording/GameplayActionRecord.h"

namespace korvel::Plovets::Infrastructure::GameplayRecording {

struct GameplayRecorderPersistence {
    static constexpr const char* TypeName =
        "korvel.Plovets.Infrastructure.GameplayRecording.GameplayRecorderPersistence";

    int levelIndex = -1;
    int stageIndex = -1;  // 0-based
    // No list until a recording starts.
    std::optional<std::vector<GameplayActionRecord>> records;

    template <class V>
    void Fields(V& v) {
        v("levelIndex", levelIndex);
        v("stageIndex", stageIndex);
        v("records", records);
    }
};

}  // namespace korvel::Plovets::Infrastructure::GameplayRecording
