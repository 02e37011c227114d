// Records every player action of the stage being played, keeps the
// recording in the save store so that it survives a restart or a quit, and
// packs it for the analytics events.
#pragma once

#include <cstddef>
#include <memory>

#include "commons/Persistence/Persistence.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/support/IRealTimeProvider.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridParameters.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelIndexProvider.h"
#include "game/Infrastructure/GameplayRecording/GameplayRecorderPersistence.h"
#include "game/Infrastructure/GameplayRecording/IGameplayRecorder.h"

namespace korvel::Plovets::Infrastructure::Analytic {
class PlovetsAnalyticTracker;
}

namespace korvel::Plovets::Infrastructure::GameplayRecording {

class GameplayRecorderSystem final : public IGameplayRecorder {
public:
    static constexpr bool IS_DEBUGGING = false;
    static constexpr int PersistenceKey = 22;
    // Seconds of the game clock, for the t of each record.
    using GameClock = std::function<double()>;

    // `recordLimit`: the most action records a stage's recording keeps (at least 2).
    static std::shared_ptr<GameplayRecorderSystem> Create(korvel::Commons::Persistence& store,
                                                          std::size_t recordLimit);
    GameplayRecorderSystem(korvel::Commons::Persistence& store, GameClock clock,
                           std::size_t recordLimit);
    GameplayRecorderSystem(const GameplayRecorderSystem&) = delete;
    GameplayRecorderSystem& operator=(const GameplayRecorderSystem&) = delete;

    void Initialize(
        std::shared_ptr<Analytic::PlovetsAnalyticTracker> analytics,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
            currencySystem,
        std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider>
            levelIndexProvider,
        std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> realTimeProvider);
    bool IsInitialized() const { return persistence_ != nullptr; }

    void SetApplicationPausedState(bool pause);
    void OnApplicationQuit();

    void StageStarted(int stageIndex) override;
    void StageCompleted() override;
    void BlockPickedUp(const CoreGameplay::LevelSystems::Blocks::TetrominoBlock& block,
                       bool isSucess) override;
    void BlockPlacedIntoGrid(const CoreGameplay::LevelSystems::Blocks::Plovet& plovet, int x,
                             int y, bool isPersistence) override;
    void BlockReturnedToSpawnPos() override;
    void BoosterUsed(CoreGameplay::Systems::Boosters::BoosterType type) override;
    void ResetStageButtonPressed() override;
    void SetupForPhase(const CoreGameplay::LevelSystems::Grid::GridParameters& parameters) override;
    void LevelQuit() override;
    void GridCellHighlighted(const CoreGameplay::Systems::LevelManagers::XYHolder& cell) override;
    std::u16string GetRecordedDataSoFar(bool clear) override;
    const std::vector<GameplayActionRecord>* ActionRecords() const override;

    [[nodiscard]] bool IsPlayingStage() const { return playingStage_; }

private:
    void ActionTriggered(GameplayActionType type, std::vector<std::string> parameters);
    std::string TimeStamp() const;
    std::string UnixDate() const;
    int GetBlockIndex(const CoreGameplay::LevelSystems::Blocks::TetrominoBlock& block) const;
    void Save();

    korvel::Commons::Persistence& store_;
    GameClock clock_;
    // The tracker and the wallet are kept as the start-up hands them over; the recorder reads
    // neither yet. The tracker is held weakly: it owns this recorder (it reads the recording
    // for its phase reports), and a strong hold back would keep both alive for ever.
    std::weak_ptr<Analytic::PlovetsAnalyticTracker> analyticTracker_;
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
        currencySystem_;
    // Held weakly: the game flow provides it and, through the features, owns this recorder.
    std::weak_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> levelIndexProvider_;
    std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> realTimeProvider_;
    std::vector<engine::Handle<CoreGameplay::LevelSystems::Blocks::Plovet>> phasePlovets_;
    bool playingStage_ = false;
    int currentStage_ = 0;
    double stageStartTime_ = 0.0;
    // Every action rewrites the whole save: a stage played for hours must not make it grow
    // without end. At the limit the oldest actions after the recording's start give way.
    std::size_t recordLimit_;
    std::shared_ptr<GameplayRecorderPersistence> persistence_;
};

}  // namespace korvel::Plovets::Infrastructure::GameplayRecording
