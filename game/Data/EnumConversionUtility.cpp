// Conversions between the level data's small enumerations, their characters and labels.
#include "game/Data/EnumConversionUtility.h"

#include <cstdint>

namespace korvel::Plovets::Data {

namespace {
// Widening through std::uint32_t wraps a negative code to a huge value, so -1 becomes 4294967295
// and IsLetter needs only one comparison.
std::uint32_t Unsigned(GridElement element) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(element));
}
}  // namespace

std::optional<Letter> EnumConversionUtility::TryGetLetterFromGridElement(GridElement element) {
    // The cast below is exact only because Letter and GridElement share the codes 65 to 90; every
    // other code must stop here.
    if (!IsLetterElement(element)) {
        return std::nullopt;
    }
    return static_cast<Letter>(static_cast<std::int32_t>(element));
}

std::optional<BlockPieceType> EnumConversionUtility::TryGetBlockPieceTypeFromGridElement(
    GridElement element) {
    if (element == GridElement::Obstacle) {
        return BlockPieceType::Obstacle;
    }
    if (IsLetterElement(element)) {
        return BlockPieceType::Letter;
    }
    // Blank, Void and codes outside the enumeration put no square on the board, so they have no
    // piece type.
    return std::nullopt;
}

GridElement EnumConversionUtility::GetGridElementFromLetter(Letter letter) {
    // A Letter can hold any 32-bit value through a cast, so the range is tested here and a stray
    // code becomes Blank.
    const auto value = static_cast<std::int32_t>(letter);
    if (value < 'A' || value > 'Z') {
        return GridElement::Blank;
    }
    return static_cast<GridElement>(value);
}

bool EnumConversionUtility::IsBlankOrLetter(GridElement element) {
    return IsBlankElement(element) || IsLetterElement(element);
}

bool EnumConversionUtility::IsLetter(GridElement element) {
    // Wider than IsLetterElement: code 91 passes here, yet TryGetLetterFromGridElement returns
    // nothing for it.
    return Unsigned(element) > 2;
}

bool EnumConversionUtility::IsNotEmpty(GridElement element) {
    return IsSquareElement(element);
}

char EnumConversionUtility::GetCharFromLetter(Letter letter) {
    // No range test: Letter::C is 67 and gives 'C', but a stray code is simply narrowed to a char.
    return static_cast<char>(static_cast<std::int32_t>(letter));
}

std::array<float, 4> EnumConversionUtility::GetColorByLockType(LockType type) {
    switch (type) {
        case LockType::Red:
            return {1.0f, 0.0f, 0.0f, 1.0f};
        case LockType::Green:
            return {0.0f, 1.0f, 0.0f, 1.0f};
        case LockType::Blue:
            return {0.0f, 1.0f, 1.0f, 1.0f};
        case LockType::Yellow:
            return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
        // LockType::None and unnamed codes get opaque white.
        default:
            return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

std::string EnumConversionUtility::GetLevelDifficultyText(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::Easy:
            return "EASY";
        case LevelDifficulty::Medium:
            return "MEDIUM";
        case LevelDifficulty::Hard:
            return "HARD";
        case LevelDifficulty::VeryHard:
            return "VERY HARD";
        default:
            return "";
    }
}

}  // namespace korvel::Plovets::Data
