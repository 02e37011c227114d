// The level clock's links to game-wide services outside the level: rewarded videos, the coin
// wallet, the tutorial engine, the gameplay-event hub and the effect bus. The level's owner
// fills them when it builds the clock; a link left empty means the service is absent (no
// video, no coins, no tutorial, no listeners).
#pragma once

#include <functional>

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

struct LevelTimeLinks {
    // Shows a rewarded video for extra time; the callback hears whether it was watched.
    std::function<void(std::function<void(bool)>)> showExtraTimeVideo;
    std::function<bool(int coins)> canAffordCoins;
    // Takes the coins and saves the wallet at once.
    std::function<void(int coins)> spendCoins;
    std::function<bool()> hasActiveTutorial;
    // The gameplay events of the clock running out and of a freeze starting or ending.
    std::function<void()> levelTimeRunOut;
    std::function<void(bool frozen)> levelFreezeTimeStatusChanged;
    // The clock's effects: its status (running, whole seconds left, limit) and the freeze.
    std::function<void(bool isActive, int remaining, int total)> limitedTimeStatusUpdated;
    std::function<void(bool frozen)> boosterFreezeTimeStatusUpdate;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
