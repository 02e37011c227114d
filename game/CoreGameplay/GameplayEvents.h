// The process-wide hub of the core game's notifications: levels, phases, pieces, words
// and boosters. Raising an event without listeners does nothing; listeners run in
// subscription order inside the trigger call. Long-lived systems subscribe once for the
// whole run; short-lived ones keep the subscription guard (SubscribeScoped) and drop it.
#pragma once

#include "engine/core/Event.h"
#include "game/CoreGameplay/LevelParameters.h"
#include "game/CoreGameplay/LevelResultParameters.h"
#include "game/CoreGameplay/LevelSystems/Validation/WordConstructedFeedbackParameters.h"
#include "game/CoreGameplay/LevelType.h"
#include "game/CoreGameplay/Systems/Boosters/BoosterData.h"

namespace korvel::Plovets::CoreGameplay {

class GameplayEvents {
public:
    GameplayEvents() = delete;

    using Plovet = LevelSystems::Blocks::Plovet;
    using WordConstructedFeedbackParameters =
        LevelSystems::Validation::WordConstructedFeedbackParameters;
    using BoosterData = Systems::Boosters::BoosterData;

    static engine::Event<const LevelParameters&> OnLevelStarted;
    static engine::Event<const LevelParameters&, const LevelResultParameters&> OnLevelResulted;
    static engine::Event<> OnLevelDestroyed;
    static engine::Event<Plovet&> OnPlovetPickedUp;
    static engine::Event<Plovet&> OnPlovetDragged;
    static engine::Event<Plovet&> OnPlovetDropped;
    static engine::Event<Plovet&> OnPlovetPlacedWithSuccess;
    static engine::Event<const WordConstructedFeedbackParameters&> OnWordConstructed;
    // (found words, total words)
    static engine::Event<int, int> OnValidWordsCountUpdated;
    // (level type, current phase, total phases)
    static engine::Event<LevelType, int, int> OnStageStarted;
    static engine::Event<LevelType, int, int> OnStageCompleted;
    static engine::Event<const BoosterData&> OnBoosterPurchased;
    static engine::Event<bool> OnAllGridLettersHighlighted;
    static engine::Event<> OnRestartStageButtonPressed;
    static engine::Event<> OnSkipLevelRVWatched;
    static engine::Event<> OnLevelTimeRunOut;
    static engine::Event<bool> OnLevelFreezeTimeStatusChanged;

    static void TriggerLevelStarted(const LevelParameters& parameters);
    static void TriggerLevelResulted(const LevelParameters& parameters,
                                     const LevelResultParameters& result);
    static void TriggerLevelDestroyed();
    static void TriggerPlovetPickedUp(Plovet& plovet);
    static void TriggerPlovetDragged(Plovet& plovet);
    static void TriggerPlovetDropped(Plovet& plovet);
    static void TriggerPlovetPlacedWithSuccess(Plovet& plovet);
    static void TriggerWordConstructed(const WordConstructedFeedbackParameters& parameters);
    static void TriggerValidWordsCountUpdated(int foundWords, int totalWords);
    static void TriggerStageStarted(LevelType levelType, int currentPhase, int totalPhase);
    static void TriggerStageCompleted(LevelType levelType, int currentPhase, int totalPhase);
    static void TriggerBoosterPurchased(const BoosterData& data);
    static void TriggerAllGridLettersHighlighted(bool state);
    static void TriggerRestartStageButtonPressed();
    static void TriggerSkipLevelRVWatched();
    static void TriggerLevelTimeRunOut();
    static void TriggerLevelFreezeTimeStatusChanged(bool isFrozen);
};

}  // namespace korvel::Plovets::CoreGameplay
