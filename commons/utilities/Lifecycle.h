// Two game-wide moments of games on the generic level flow: reload the game, game over.
#pragma once

#include "engine/core/Event.h"

namespace korvel::Commons::Utility {

class Lifecycle {
public:
    Lifecycle() = delete;

    static inline engine::Event<> OnReloadGame;
    static inline engine::Event<bool> OnGameOver;

    static void TriggerReloadGame() { OnReloadGame.Raise(); }
    static void TriggerGameOver(bool win) { OnGameOver.Raise(win); }
};

}  // namespace korvel::Commons::Utility
