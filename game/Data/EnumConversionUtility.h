// Conversions between the level data's small enumerations, their characters and labels.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/Data/BlockPieceType.h"
#include "game/Data/GridElement.h"
#include "game/Data/Letter.h"
#include "game/Data/LevelDifficulty.h"
#include "game/Data/LockType.h"

namespace korvel::Plovets::Data {

class EnumConversionUtility {
public:
    EnumConversionUtility() = delete;

    [[nodiscard]] static std::optional<Letter> TryGetLetterFromGridElement(GridElement element);
    [[nodiscard]] static std::optional<BlockPieceType> TryGetBlockPieceTypeFromGridElement(
        GridElement element);
    static GridElement GetGridElementFromLetter(Letter letter);
    // False only for Void and Obstacle.
    static bool IsBlankOrLetter(GridElement element);
    // Read as unsigned, so a stray negative code counts as a letter, as in the original data.
    static bool IsLetter(GridElement element);
    // Obstacles and letters.
    static bool IsNotEmpty(GridElement element);
    static char GetCharFromLetter(Letter letter);
    // RGBA, each channel 0 to 1.
    static std::array<float, 4> GetColorByLockType(LockType type);
    static std::string GetLevelDifficultyText(LevelDifficulty difficulty);
};

}  // namespace korvel::Plovets::Data
