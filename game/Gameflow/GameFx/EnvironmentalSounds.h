// The ambience kinds of placed bookstore items.
#pragma once

#include <cstdint>

namespace korvel::Plovets::Gameflow::GameFx {

// Numbers the ambience kinds explicitly from 0 to 14, so reordering the lines changes no value,
// while renumbering would change the meaning of an integer already stored.
enum class EnvironmentalSounds : std::int32_t {
    Workbench = 0,
    SpaceShuttle = 1,
    Fireplace = 2,
    WaterCooler = 3,
    ZombieGrave = 4,
    Stove = 5,
    VideoGame = 6,
    CoffeeMachine = 7,
    TeddyBear = 8,
    AfricanEthnic = 9,
    CashRegister = 10,
    IHaveADream = 11,
    PhotoCopier = 12,
    WhisperingThinking = 13,
    WritingAStory = 14,
};

}  // namespace korvel::Plovets::Gameflow::GameFx
