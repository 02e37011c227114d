// Pausing and resuming the level as covers come and go.
#include "game/UI/Views/BoardCoverWatch.h"

namespace korvel::Plovets::UI::Views {

using CoreGameplay::Systems::LevelManagers::LevelState;

std::string BoardCoverWatch::CoveredBy() const {
    const auto* root = services_.root ? services_.root() : nullptr;
    if (root == nullptr || !root->IsInitialized())
        return {};
    for (const char* id : CoveringElements) {
        // From the start of its opening to the end of its closing: a popup sliding in already
        // hides the board.
        if (root->IsActive(id, std::nullopt, true))
            return id;
    }
    return {};
}

void BoardCoverWatch::Update() {
    const auto level = services_.level ? services_.level() : nullptr;
    if (!level)
        return;
    const bool playing = level->State() == LevelState::Started;
    if (!playing) {
        // A level that ended under a cover is not resumed: the next one starts unpaused.
        holding_ = false;
        return;
    }
    const bool covered = Covered();
    const float remaining = level->GetStageController().TimeController().RemainingTime();
    if (covered && (!holding_ || remaining < lastRemaining_)) {
        // A new cover, or a popup that resumed the clock as it closed under another one.
        level->PauseLevelTimer(true);
        holding_ = true;
    } else if (!covered && holding_) {
        level->PauseLevelTimer(false);
        holding_ = false;
    }
    lastRemaining_ = level->GetStageController().TimeController().RemainingTime();
}

}  // namespace korvel::Plovets::UI::Views
