// Stand-in for the gameplay recorder: wired at start-up with its sink and
// clock, it records nothing yet.
#pragma once

#include <memory>

#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/support/IRealTimeProvider.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelIndexProvider.h"
#include "game/Infrastructure/Analytic/PlovetsAnalyticTracker.h"
#include "game/Infrastructure/GameplayRecording/IGameplayRecorder.h"

namespace korvel::Plovets::Infrastructure::GameplayRecording {

class GameplayRecorderSystem final : public IGameplayRecorder {
public:
    GameplayRecorderSystem() = default;
    GameplayRecorderSystem(const GameplayRecorderSystem&) = delete;
    GameplayRecorderSystem& operator=(const GameplayRecorderSystem&) = delete;

    void Initialize(
        std::shared_ptr<Analytic::PlovetsAnalyticTracker> analytics,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
            currencySystem,
        std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider>
            levelIndexProvider,
        std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> realTimeProvider) {
        analytics_ = std::move(analytics);
        realTimeProvider_ = std::move(realTimeProvider);
        (void)currencySystem;
        (void)levelIndexProvider;
    }
    bool IsInitialized() const { return analytics_ != nullptr; }

    void SetApplicationPausedState(bool) {}
    void OnApplicationQuit() {}

    // Booster actions are not recorded yet.
    void BoosterUsed(CoreGameplay::Systems::Boosters::BoosterType) override {}
    void GridCellHighlighted(const CoreGameplay::Systems::LevelManagers::XYHolder&) override {}
    // Grid actions are not recorded yet.
    void BlockPickedUp(const CoreGameplay::LevelSystems::Blocks::TetrominoBlock&, bool) override {}
    void BlockPlacedIntoGrid(const CoreGameplay::LevelSystems::Blocks::Plovet&, int, int,
                             bool) override {}
    void BlockReturnedToSpawnPos() override {}
    void ResetStageButtonPressed() override {}
    void SetupForPhase(const CoreGameplay::LevelSystems::Grid::GridParameters&) override {}
    // Stage boundaries are not recorded yet.
    void StageStarted(int) override {}
    void StageCompleted() override {}
    void LevelQuit() override {}
    std::u16string GetRecordedDataSoFar(bool) override { return {}; }
    const std::vector<GameplayActionRecord>* ActionRecords() const override { return nullptr; }

private:
    std::shared_ptr<Analytic::PlovetsAnalyticTracker> analytics_;
    std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> realTimeProvider_;
};

}  // namespace korvel::Plovets::Infrastructure::GameplayRecording
