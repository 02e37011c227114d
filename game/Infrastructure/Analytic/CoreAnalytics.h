// Stand-in for the core game's analytics reports (levels, stages, boosters,
// lives); it takes the level flow's reports and sends nothing yet.
#pragma once

#include "game/CoreGameplay/Systems/LevelManagers/ICoreAnalytics.h"

namespace korvel::Plovets::Infrastructure::Analytic {

class CoreAnalytics final : public CoreGameplay::Systems::LevelManagers::ICoreAnalytics {
public:
    CoreAnalytics() = default;
    CoreAnalytics(const CoreAnalytics&) = delete;
    CoreAnalytics& operator=(const CoreAnalytics&) = delete;

    void StageStarted(int) override {}
    void StageCompleted(int) override {}
    void LevelStarted() override {}
    // The player abandoned a running level.
    void LevelQuit() override {}
    void LevelResulted(const CoreGameplay::LevelResultParameters&) override {}
    void ExtraTimeUsed() override {}
    void StageRestarted() override {}
    void BlockRemovedFromGrid(CoreGameplay::LevelSystems::Grid::BlockRemoveType) override {}
};

}  // namespace korvel::Plovets::Infrastructure::Analytic
