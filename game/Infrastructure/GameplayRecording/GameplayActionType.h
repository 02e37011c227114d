// The kinds of recorded player actions.
#pragma once

#include <cstdint>
#include <string_view>

namespace korvel::Plovets::Infrastructure::GameplayRecording {

enum class GameplayActionType : std::int32_t {
    RecordingStarted = 0,
    StageStarted = 1,
    StageCompleted = 2,
    BlockPickedUp = 3,
    BlockPlaced = 4,
    BlockReturnedToSpawnPos = 5,
    BoosterUsed = 6,
    GridCellHighlighted = 7,
    ResetStageButtonPressed = 8,
    LevelQuit = 9,
    GamePaused = 10,
    GameResumed = 11,
    GameKilled = 12,
    RecordingCompleted = 13,
};

// The save stream names the enum's type.
constexpr std::string_view TypeName(GameplayActionType) {
    return "korvel.Plovets.Infrastructure.GameplayRecording.GameplayActionType";
}

}  // namespace korvel::Plovets::Infrastructure::GameplayRecording
