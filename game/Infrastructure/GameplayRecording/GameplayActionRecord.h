// One recorded player action: its kind and its integer parameters as
// decimal texts.
#pragma once

#include <string>
#include <vector>

#include "game/Infrastructure/GameplayRecording/GameplayActionType.h"

namespace korvel::Plovets::Infrastructure::GameplayRecording {

struct GameplayActionRecord {
    static constexpr const char* TypeName =
        "korvel.Plovets.Infrastructure.GameplayRecording.GameplayActionRecord";

    GameplayActionType actionType = GameplayActionType::RecordingStarted;
    std::vector<std::string> actionParameters;

    bool operator==(const GameplayActionRecord&) const = default;

    template <class V>
    void Fields(V& v) {
        v("actionType", actionType);
        v("actionParameters", actionParameters);
    }
};

}  // namespace korvel::Plovets::Infrastructure::GameplayRecording
