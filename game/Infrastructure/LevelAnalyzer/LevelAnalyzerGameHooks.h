// The level analyser's hold on the running game: the game flow's stash and restore, the level
// manager's level scene, the play area and the developer's staging offsets. Closing the
// analyser over a level loads that level again.
#pragma once

#include "game/Infrastructure/LevelAnalyzer/RuntimeLevelAnalyzer.h"

namespace korvel::Plovets::Infrastructure::LevelAnalyzer {

class LevelAnalyzerGameHooks {
public:
    LevelAnalyzerGameHooks() = delete;
    // Over the running game's systems; throws std::logic_error before the game has started.
    // The UI and developer-menu switches are left to the menu that opens the analyser.
    [[nodiscard]] static RuntimeLevelAnalyzer::Game ForRunningGame();
};

}  // namespace korvel::Plovets::Infrastructure::LevelAnalyzer
