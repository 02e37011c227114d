// The game's effect event ids, raised on the effect bus.
#pragma once

#include <cstdint>

namespace korvel::Plovets::Gameflow::GameFx {

// Identifies each effect event by a fixed number, which RaiseFxEvent sends with an optional
// argument object. The sound handlers cast that object to the type they expect for the id:
// ItemPlaced goes with ItemPlacementFxArgs and LimitedTimeStatusUpdated with TimedLevelFxArgs.
// They ignore an object of another type.
enum class GameFxEvents : std::int32_t {
    TestEvent = 0,
    BlockPlaced = 1,
    BlockTaken = 2,
    BlockReturned = 3,
    WordCompleted = 4,
    StageCompleted = 5,
    LevelCompleted = 6,
    LevelFailed = 7,
    LimitedTimeStatusUpdated = 8,
    BoosterLetterIndicator = 9,
    BoosterBlockPlacer = 10,
    BoosterFreezeTimeStatusUpdate = 11,
    HardLevelIndicator = 12,
    UiElementShown = 13,
    UiButtonPressed = 14,
    UiCurrencyCollectionUpdate = 15,
    ItemPlaced = 16,
    SectionCompleted = 17,
    NewSectionUnlocked = 18,
    BuildBarProgress = 19,
    EnvironmentalSoundEmitterStateChanged = 20,
    CustomizationOptionChange = 21,
    RvSkipLevel = 22,
    AboutToLoseLives = 23,
    PiggyBankOpen = 24,
    PiggyBankButton = 25,
    IdleCoinPanelOpened = 26,
};

}  // namespace korvel::Plovets::Gameflow::GameFx
