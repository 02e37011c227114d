// The grid's two analytics reports: a piece taken off the grid, and a stage restart.
#pragma once

#include "game/CoreGameplay/LevelSystems/Grid/BlockRemoveType.h"
#include "game/CoreGameplay/Systems/LevelManagers/ICoreAnalytics.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

class GridAnalytics {
public:
    GridAnalytics() = default;
    GridAnalytics(const GridAnalytics&) = delete;
    GridAnalytics& operator=(const GridAnalytics&) = delete;

    // Until a sink is given, the reports go nowhere. The sink lives for the whole run.
    void Initialize(Systems::LevelManagers::ICoreAnalytics* sink) { sink_ = sink; }
    void PlovetRemovedFromGrid(BlockRemoveType type) {
        if (sink_) {
            sink_->BlockRemovedFromGrid(type);
        }
    }
    void RestartStageButtonPressed() {
        if (sink_) {
            sink_->StageRestarted();
        }
    }

private:
    Systems::LevelManagers::ICoreAnalytics* sink_ = nullptr;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
