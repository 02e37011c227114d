// Recording, saving and packing the stage's actions.
#include "game/Infrastructure/GameplayRecording/GameplayRecorderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/Infrastructure/GameplayRecording/GameplayRecordConverter.h"

namespace korvel::Plovets::Infrastructure::GameplayRecording {

using T = GameplayActionType;

// Turns gameplay callbacks into a list of action records held in persistence_, saved through
// store_ under one key and packed on request. Initialize must run first, since actions are dropped
// while persistence_ is null. StageStarted opens or continues a recording and sets the time
// origin; actions then pass through ActionTriggered, which keeps the limit and saves.
// SetupForPhase supplies the pieces whose positions serve as block indexes. playingStage_ confines
// pause, quit and kill records to a stage in progress.
std::shared_ptr<GameplayRecorderSystem> GameplayRecorderSystem::Create(
    korvel::Commons::Persistence& store, std::size_t recordLimit) {
    return std::make_shared<GameplayRecorderSystem>(
        store, [] { return engine::Time::timeAsDouble(); }, recordLimit);
}

// The limit is raised to at least 2 so that the pinned first record leaves room for one action.
// The store is held by reference and must outlive the recorder.
GameplayRecorderSystem::GameplayRecorderSystem(korvel::Commons::Persistence& store,
                                               GameClock clock, std::size_t recordLimit)
    : store_(store), clock_(std::move(clock)), recordLimit_(std::max<std::size_t>(recordLimit, 2)) {}

void GameplayRecorderSystem::Initialize(
    std::shared_ptr<Analytic::PlovetsAnalyticTracker> analytics,
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
        currencySystem,
    std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> levelIndexProvider,
    std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> realTimeProvider) {
    analyticTracker_ = std::move(analytics);
    currencySystem_ = std::move(currencySystem);
    levelIndexProvider_ = levelIndexProvider;
    realTimeProvider_ = std::move(realTimeProvider);
    persistence_ =
        store_.GetCheckedData(PersistenceKey, std::make_shared<GameplayRecorderPersistence>());
    // A null result is replaced, so persistence_ is set once Initialize returns; IsInitialized
    // relies on this.
    if (!persistence_) {
        persistence_ = std::make_shared<GameplayRecorderPersistence>();
    }
}

// Seconds since the stage began, rounded to a whole number; under the default rounding mode halves
// go to the even side, so 2.5 gives "2" and 3.5 gives "4".
std::string GameplayRecorderSystem::TimeStamp() const {
    const float elapsed = static_cast<float>(clock_()) - static_cast<float>(stageStartTime_);
    return std::to_string(static_cast<long long>(std::nearbyint(elapsed)));
}

// The text is the provider's tick count as it stands, or "0" without a provider.
std::string GameplayRecorderSystem::UnixDate() const {
    return realTimeProvider_ ? std::to_string(realTimeProvider_->UTCNow().Ticks()) : "0";
}

// The holder is handed over again each time because GetRecordedDataSoFar may have replaced it with
// a new one.
void GameplayRecorderSystem::Save() {
    store_.SetData(PersistenceKey, persistence_);
    store_.Save();
}

void GameplayRecorderSystem::ActionTriggered(GameplayActionType type,
                                             std::vector<std::string> parameters) {
    // There is no list before the first StageStarted or after a clear, so such actions are dropped
    // without an error.
    if (!persistence_ || !persistence_->records) {
        return;
    }
    auto& records = *persistence_->records;
    if (records.size() >= recordLimit_) {
        // The first record says which level and stage this is; it stays.
        const auto excess = static_cast<std::ptrdiff_t>(records.size() - recordLimit_ + 1);
        // Makes room for one more record. With a limit of 5, a full list of 5 loses index 1, while
        // a loaded list of 8 loses indexes 1 to 4, and the new record brings either back to 5. A
        // limit of at least 2 keeps this range inside the list.
        records.erase(records.begin() + 1, records.begin() + 1 + excess);
    }
    records.push_back({type, std::move(parameters)});
    if (type == T::GamePaused || type == T::GameResumed || type == T::GameKilled) {
        // The game writes its store itself when it pauses or quits, and a
        // return from pause changes nothing worth a write of its own.
        store_.SetData(PersistenceKey, persistence_);
        return;
    }
    Save();
}

void GameplayRecorderSystem::StageStarted(int stageIndex) {
    if (!persistence_) {
        return;
    }
    // Callers count stages from 1 but the saved index counts from 0, so stage 1 is kept as 0.
    currentStage_ = stageIndex - 1;
    playingStage_ = true;
    // Set before any record is made, since TimeStamp counts from here. A continued recording
    // therefore has times that begin again at each StageStarted.
    stageStartTime_ = clock_();
    const auto provider = levelIndexProvider_.lock();
    // A level provider that no longer exists gives level 0.
    const int level = provider ? provider->LevelIndex() : 0;
    // Only another level or stage starts afresh. The same pair carries on with the loaded list, so
    // a stage resumed after a restart keeps its earlier actions.
    if (persistence_->levelIndex != level || persistence_->stageIndex != currentStage_) {
        persistence_->levelIndex = level;
        persistence_->stageIndex = currentStage_;
        // Discards the previous stage's records and creates the list that ActionTriggered needs;
        // without it the RecordingStarted record would be dropped.
        persistence_->records.emplace();
        Save();
        ActionTriggered(T::RecordingStarted,
                        {UnixDate(), std::to_string(level), std::to_string(currentStage_)});
    } else if (!persistence_->records) {
        persistence_->records.emplace();
    }
    ActionTriggered(T::StageStarted, {UnixDate()});
}

// The list stays in place after these two closing records, so the finished recording can still be
// packed.
void GameplayRecorderSystem::StageCompleted() {
    playingStage_ = false;
    ActionTriggered(T::StageCompleted, {TimeStamp()});
    ActionTriggered(T::RecordingCompleted, {UnixDate()});
}

// Compares addresses, so the block must be the very object in the phase's list, not an equal one;
// -1 means it is not there.
int GameplayRecorderSystem::GetBlockIndex(
    const CoreGameplay::LevelSystems::Blocks::TetrominoBlock& block) const {
    for (std::size_t i = 0; i < phasePlovets_.size(); ++i) {
        if (phasePlovets_[i].Get() == &block) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameplayRecorderSystem::BlockPickedUp(
    const CoreGameplay::LevelSystems::Blocks::TetrominoBlock& block, bool isSucess) {
    ActionTriggered(T::BlockPickedUp,
                    {TimeStamp(), std::to_string(GetBlockIndex(block)), isSucess ? "1" : "0"});
}

void GameplayRecorderSystem::BlockPlacedIntoGrid(
    const CoreGameplay::LevelSystems::Blocks::Plovet& plovet, int x, int y, bool isPersistence) {
    if (isPersistence) {
        return;  // a saved level being restored
    }
    ActionTriggered(T::BlockPlaced, {TimeStamp(), std::to_string(GetBlockIndex(plovet)),
                                     std::to_string(x), std::to_string(y)});
}

void GameplayRecorderSystem::BlockReturnedToSpawnPos() {
    ActionTriggered(T::BlockReturnedToSpawnPos, {TimeStamp()});
}

void GameplayRecorderSystem::BoosterUsed(CoreGameplay::Systems::Boosters::BoosterType type) {
    ActionTriggered(T::BoosterUsed, {TimeStamp(), std::to_string(static_cast<int>(type))});
}

void GameplayRecorderSystem::ResetStageButtonPressed() {
    ActionTriggered(T::ResetStageButtonPressed, {TimeStamp()});
}

// Must run before the phase's pieces are handled, or GetBlockIndex would search the previous
// phase's list.
void GameplayRecorderSystem::SetupForPhase(
    const CoreGameplay::LevelSystems::Grid::GridParameters& parameters) {
    phasePlovets_ = parameters.AllPlovetsInPhase;
}

// The flag is cleared afterwards, so a repeated call, or one after StageCompleted, adds no record.
void GameplayRecorderSystem::LevelQuit() {
    if (playingStage_) {
        ActionTriggered(T::LevelQuit, {TimeStamp()});
    }
    playingStage_ = false;
}

void GameplayRecorderSystem::GridCellHighlighted(
    const CoreGameplay::Systems::LevelManagers::XYHolder& cell) {
    ActionTriggered(T::GridCellHighlighted,
                    {TimeStamp(), std::to_string(cell.x), std::to_string(cell.y)});
}

void GameplayRecorderSystem::SetApplicationPausedState(bool pause) {
    if (playingStage_) {
        ActionTriggered(pause ? T::GamePaused : T::GameResumed, {TimeStamp()});
    }
}

void GameplayRecorderSystem::OnApplicationQuit() {
    if (playingStage_) {
        ActionTriggered(T::GameKilled, {TimeStamp()});
    }
}

std::u16string GameplayRecorderSystem::GetRecordedDataSoFar(bool clear) {
    if (!persistence_ || !persistence_->records || persistence_->records->empty()) {
        return {};
    }
    // Packing has to come before the clear, which replaces the holder. The new holder has -1 for
    // level and stage and no list, so later actions are dropped until StageStarted sees the
    // difference and opens a new recording.
    std::u16string packed = GameplayRecordConverter::EncodeRecords(*persistence_->records);
    if (clear) {
        persistence_ = std::make_shared<GameplayRecorderPersistence>();
        Save();
    }
    return packed;
}

// The pointer leads into the live recording: its contents change with later actions, and a clear
// or another Initialize can leave it dangling. It is null while there is no list.
const std::vector<GameplayActionRecord>* GameplayRecorderSystem::ActionRecords() const {
    return persistence_ && persistence_->records ? &*persistence_->records : nullptr;
}

}  // namespace korvel::Plovets::Infrastructure::GameplayRecording
