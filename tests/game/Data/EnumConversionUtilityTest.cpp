// The level data's enumeration conversions.
#include <gtest/gtest.h>

#include "game/Data/EnumConversionUtility.h"

namespace {

using namespace korvel::Plovets::Data;

// Checks the conversions from grid elements to letters, piece types, labels and colours, mostly by
// comparing single values with fixed answers. The table holds three separate questions: Blank
// counts as blank-or-letter but is still empty, Void fails all three, and an obstacle is merely
// not empty. Conversions that may have no answer return an empty result, which callers have to
// test before use.
TEST(EnumConversionUtility, ClassifiesGridElements) {
    const struct {
        GridElement element;
        bool blankOrLetter, letter, notEmpty;
    } cases[] = {
        {GridElement::Blank, true, false, false},    {GridElement::Void, false, false, false},
        {GridElement::Obstacle, false, false, true}, {GridElement::A, true, true, true},
        {GridElement::Z, true, true, true},
    };
    for (const auto& c : cases) {
        const auto value = static_cast<int>(c.element);
        EXPECT_EQ(EnumConversionUtility::IsBlankOrLetter(c.element), c.blankOrLetter) << value;
        EXPECT_EQ(EnumConversionUtility::IsLetter(c.element), c.letter) << value;
        EXPECT_EQ(EnumConversionUtility::IsNotEmpty(c.element), c.notEmpty) << value;
    }
    EXPECT_EQ(EnumConversionUtility::TryGetLetterFromGridElement(GridElement::Q), Letter::Q);
    EXPECT_FALSE(EnumConversionUtility::TryGetLetterFromGridElement(GridElement::Obstacle));
    EXPECT_EQ(EnumConversionUtility::TryGetBlockPieceTypeFromGridElement(GridElement::Obstacle),
              BlockPieceType::Obstacle);
    EXPECT_EQ(EnumConversionUtility::TryGetBlockPieceTypeFromGridElement(GridElement::K),
              BlockPieceType::Letter);
    EXPECT_FALSE(EnumConversionUtility::TryGetBlockPieceTypeFromGridElement(GridElement::Void));
    EXPECT_EQ(EnumConversionUtility::GetCharFromLetter(Letter::A), 'A');
    // 7 matches no letter of the grid, and the conversion falls back to Blank instead of failing.
    EXPECT_EQ(EnumConversionUtility::GetGridElementFromLetter(static_cast<Letter>(7)),
              GridElement::Blank);
}

TEST(EnumConversionUtility, LabelsAndColours) {
    EXPECT_EQ(EnumConversionUtility::GetLevelDifficultyText(LevelDifficulty::VeryHard),
              "VERY HARD");
    // No difficulty gives an empty label, so text built from it shows nothing.
    EXPECT_EQ(EnumConversionUtility::GetLevelDifficultyText(LevelDifficulty::None), "");
    EXPECT_EQ(EnumConversionUtility::GetColorByLockType(LockType::Blue),
              (std::array<float, 4>{0.0f, 1.0f, 1.0f, 1.0f}));
    // Without a lock the colour is all ones, so multiplying by it changes nothing.
    EXPECT_EQ(EnumConversionUtility::GetColorByLockType(LockType::None),
              (std::array<float, 4>{1.0f, 1.0f, 1.0f, 1.0f}));
}

}  // namespace
