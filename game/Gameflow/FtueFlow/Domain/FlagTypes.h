// Moments the game's screens raise for a tutorial to wait for.
#pragma once

#include <array>

namespace korvel::Plovets::Gameflow::FtueFlow::Domain {

enum class FlagTypes {
    NotSelected = 0,
    AtSuccessPanelNavigation = 1,
    AtSuccessPanelCoinCollection = 2,
    SectionCompleted = 3,
    IdleCoinGeneratorPanel = 4
};

inline constexpr std::array<const char*, 5> FlagTypeNames{
    "NotSelected", "AtSuccessPanelNavigation", "AtSuccessPanelCoinCollection", "SectionCompleted",
    "IdleCoinGeneratorPanel"};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Domain
