// What the game's tutorial trigger queries read: the level number and stage,
// the game-flow state, the game clock, the bookstore and the tutorial
// engine's saved record. Built once by the game flow and handed to every
// keyword, so no query reaches for a process-wide registry.
#pragma once

#include <functional>
#include <memory>

#include "commons/ftue/FtuePersistence.h"
#include "game/Gameflow/GameFlowState.h"
#include "game/Metagame/Bookstore/BookstoreSystem.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

struct TriggerContext {
    // Zero-based standard level index.
    std::function<int()> LevelIndex;
    // The running level's stage number.
    std::function<int()> LevelStage;
    std::function<GameFlowState()> FlowState;
    // Scaled seconds since the game started.
    std::function<double()> GameClock;
    std::weak_ptr<Metagame::BookstoreSystem> Bookstore;
    std::function<std::shared_ptr<korvel::Commons::Ftue::FtuePersistence>()> FtuePersistence;
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
