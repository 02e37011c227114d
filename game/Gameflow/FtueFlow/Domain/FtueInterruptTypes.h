// Points where the game's own flow can be parked or diverted by a tutorial.
#pragma once

#include <array>

namespace korvel::Plovets::Gameflow::FtueFlow::Domain {

enum class FtueInterruptTypes {
    None = 0,
    CoinCollectionAtStage1Success = 1,
    BonusCoinFlow = 2,
    BonusCoinExecute = 3,
    RoamingEntityInterrupt = 4,
    HardLevelsInterrupt = 5,
    NewSectionUnlockInterrupt = 6
};

inline constexpr std::array<const char*, 7> FtueInterruptTypeNames{
    "None",
    "CoinCollectionAtStage1Success",
    "BonusCoinFlow",
    "BonusCoinExecute",
    "RoamingEntityInterrupt",
    "HardLevelsInterrupt",
    "NewSectionUnlockInterrupt"};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Domain
