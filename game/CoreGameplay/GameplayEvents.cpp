// The event objects of the core game's notification hub and their triggers.
#include "game/CoreGameplay/GameplayEvents.h"

namespace korvel::Plovets::CoreGameplay {

// Defines the shared event objects and the trigger functions that raise them. Each trigger passes
// its arguments on unchanged to the event of the matching name and does nothing else, so checks
// and the right moment to raise are up to the caller. The hub keeps no state besides the events,
// and it does not enforce an order between them, such as a start before a result.
engine::Event<const LevelParameters&> GameplayEvents::OnLevelStarted;
engine::Event<const LevelParameters&, const LevelResultParameters&> GameplayEvents::OnLevelResulted;
engine::Event<> GameplayEvents::OnLevelDestroyed;
engine::Event<GameplayEvents::Plovet&> GameplayEvents::OnPlovetPickedUp;
engine::Event<GameplayEvents::Plovet&> GameplayEvents::OnPlovetDragged;
engine::Event<GameplayEvents::Plovet&> GameplayEvents::OnPlovetDropped;
engine::Event<GameplayEvents::Plovet&> GameplayEvents::OnPlovetPlacedWithSuccess;
engine::Event<const GameplayEvents::WordConstructedFeedbackParameters&>
    GameplayEvents::OnWordConstructed;
engine::Event<int, int> GameplayEvents::OnValidWordsCountUpdated;
engine::Event<LevelType, int, int> GameplayEvents::OnStageStarted;
engine::Event<LevelType, int, int> GameplayEvents::OnStageCompleted;
engine::Event<const GameplayEvents::BoosterData&> GameplayEvents::OnBoosterPurchased;
engine::Event<bool> GameplayEvents::OnAllGridLettersHighlighted;
engine::Event<> GameplayEvents::OnRestartStageButtonPressed;
engine::Event<> GameplayEvents::OnSkipLevelRVWatched;
engine::Event<> GameplayEvents::OnLevelTimeRunOut;
engine::Event<bool> GameplayEvents::OnLevelFreezeTimeStatusChanged;

void GameplayEvents::TriggerLevelStarted(const LevelParameters& parameters) {
    OnLevelStarted.Raise(parameters);
}
// Passes the level's parameters along with the result, so a listener can tell which level ended
// without having kept them from the start event.
void GameplayEvents::TriggerLevelResulted(const LevelParameters& parameters,
                                          const LevelResultParameters& result) {
    OnLevelResulted.Raise(parameters, result);
}
void GameplayEvents::TriggerLevelDestroyed() {
    OnLevelDestroyed.Raise();
}
// The piece goes out as a non-const reference, here and in the other three piece triggers: a
// listener may change it, and listeners after it see the change.
void GameplayEvents::TriggerPlovetPickedUp(Plovet& plovet) {
    OnPlovetPickedUp.Raise(plovet);
}
void GameplayEvents::TriggerPlovetDragged(Plovet& plovet) {
    OnPlovetDragged.Raise(plovet);
}
void GameplayEvents::TriggerPlovetDropped(Plovet& plovet) {
    OnPlovetDropped.Raise(plovet);
}
void GameplayEvents::TriggerPlovetPlacedWithSuccess(Plovet& plovet) {
    OnPlovetPlacedWithSuccess.Raise(plovet);
}
void GameplayEvents::TriggerWordConstructed(const WordConstructedFeedbackParameters& parameters) {
    OnWordConstructed.Raise(parameters);
}
// Both counts are plain ints, so swapping them still compiles; the found words come first, as in 3
// of 5 passed as (3, 5).
void GameplayEvents::TriggerValidWordsCountUpdated(int foundWords, int totalWords) {
    OnValidWordsCountUpdated.Raise(foundWords, totalWords);
}
void GameplayEvents::TriggerStageStarted(LevelType levelType, int currentPhase, int totalPhase) {
    OnStageStarted.Raise(levelType, currentPhase, totalPhase);
}
// Takes the same arguments in the same order as TriggerStageStarted, so a listener can match the
// end of a phase to its start.
void GameplayEvents::TriggerStageCompleted(LevelType levelType, int currentPhase, int totalPhase) {
    OnStageCompleted.Raise(levelType, currentPhase, totalPhase);
}
void GameplayEvents::TriggerBoosterPurchased(const BoosterData& data) {
    OnBoosterPurchased.Raise(data);
}
// One event covers both directions, and listeners must read the flag rather than take the call
// itself as a sign that the letters are highlighted.
void GameplayEvents::TriggerAllGridLettersHighlighted(bool state) {
    OnAllGridLettersHighlighted.Raise(state);
}
void GameplayEvents::TriggerRestartStageButtonPressed() {
    OnRestartStageButtonPressed.Raise();
}
void GameplayEvents::TriggerSkipLevelRVWatched() {
    OnSkipLevelRVWatched.Raise();
}
void GameplayEvents::TriggerLevelTimeRunOut() {
    OnLevelTimeRunOut.Raise();
}
// True reports that the clock froze and false that it runs again; the hub does not filter repeated
// values.
void GameplayEvents::TriggerLevelFreezeTimeStatusChanged(bool isFrozen) {
    OnLevelFreezeTimeStatusChanged.Raise(isFrozen);
}

}  // namespace korvel::Plovets::CoreGameplay
