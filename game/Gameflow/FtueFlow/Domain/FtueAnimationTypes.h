// The tutorial animations the tutorial screen can play.
#pragma once

#include <array>

namespace korvel::Plovets::Gameflow::FtueFlow::Domain {

// Numbers the animations without gaps from 0, so that a value doubles as the index of its script
// name in the array below. PlayAnimation and StopAnimation both take that array and its size.
enum class FtueAnimationTypes {
    None = 0,
    BlockDrag = 1,
    HomeButtonFinger = 2,
    BuildButtonFinger = 3,
    CompleteTaskFinger = 4,
    ItemCustomizationSelection = 5,
    PlaceItemFinger = 6,
    BuildCoin = 7,
    TaskPanelClose = 8,
    CoinCollection = 9,
    ShowLetterIndicator = 10,
    ShowExtraTime = 11,
    ShowBlockPlacer = 12,
    ShowIdleCoinGenerator = 13,
    ShowIdleCoinCollectButton = 14,
    ShowTopIndicator = 15,
    ShowPrizeBar = 16,
    ShowFreezeTime = 17
};

// The order must follow the enumerators: value 3, BuildButtonFinger, is the fourth entry. A new
// animation needs its name at the same position and a larger size; a missing name would compile
// and leave a null pointer at the end.
inline constexpr std::array<const char*, 18> FtueAnimationTypeNames{
    "None",
    "BlockDrag",
    "HomeButtonFinger",
    "BuildButtonFinger",
    "CompleteTaskFinger",
    "ItemCustomizationSelection",
    "PlaceItemFinger",
    "BuildCoin",
    "TaskPanelClose",
    "CoinCollection",
    "ShowLetterIndicator",
    "ShowExtraTime",
    "ShowBlockPlacer",
    "ShowIdleCoinGenerator",
    "ShowIdleCoinCollectButton",
    "ShowTopIndicator",
    "ShowPrizeBar",
    "ShowFreezeTime"};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Domain
