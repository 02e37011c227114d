// Text layout with the fixed measurer: line breaks, wrapping, alignment.
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/FixedTextMeasurer.h"
#include "engine/render/RichText.h"

namespace engine {
namespace {

// Size 10: every character is 5 px wide, lines are 12 px apart.
TextBlock Lay(const char* text, DrawRect box, TextAlignment alignment, bool wrap = true) {
    FixedTextMeasurer measurer;
    return TextLayout::Layout(RichText::Parse(text, RichTextStyle{DrawColor{}, 10.0f, 1.0f, false}),
                              box, alignment, wrap, 1.0f, measurer);
}

TEST(TextLayoutTest, WrapsBetweenWordsAndDropsTheSpaceAtTheBreak) {
    const TextBlock block = Lay("aaaa bbbb cc", DrawRect{0, 0, 50, 100}, TextAlignment::TopLeft);
    ASSERT_EQ(block.lineCount, 2);
    ASSERT_EQ(block.pieces.size(), 2u);
    EXPECT_EQ(block.pieces[0].text, "aaaa bbbb");
    EXPECT_EQ(block.pieces[1].text, "cc");
    EXPECT_FLOAT_EQ(block.pieces[1].x, 0.0f);
    EXPECT_FLOAT_EQ(block.pieces[1].y, 12.0f);
    EXPECT_FLOAT_EQ(block.width, 45.0f);
}

TEST(TextLayoutTest, NoWrapKeepsOneLineAndAWordWiderThanTheBoxOverflows) {
    EXPECT_EQ(Lay("aaaa bbbb cc", DrawRect{0, 0, 20, 100}, TextAlignment::TopLeft, false).lineCount,
              1);
    const TextBlock block = Lay("abcdefgh", DrawRect{0, 0, 20, 100}, TextAlignment::TopLeft);
    EXPECT_EQ(block.lineCount, 1);
    EXPECT_FLOAT_EQ(block.width, 40.0f);
}

TEST(TextLayoutTest, AlignmentPlacesTheBlockInTheBox) {
    struct Case {
        TextAlignment alignment;
        float x;
        float y;
    };
    // "ab" is 10 x 12 in a 100 x 60 box at (10, 20).
    const Case cases[] = {
        {TextAlignment::TopLeft, 10.0f, 20.0f},      {TextAlignment::Top, 55.0f, 20.0f},
        {TextAlignment::TopRight, 100.0f, 20.0f},    {TextAlignment::Center, 55.0f, 44.0f},
        {TextAlignment::Right, 100.0f, 44.0f},       {TextAlignment::BottomLeft, 10.0f, 68.0f},
        {TextAlignment::BottomRight, 100.0f, 68.0f},
    };
    for (const Case& c : cases) {
        const TextBlock block = Lay("ab", DrawRect{10, 20, 100, 60}, c.alignment);
        ASSERT_EQ(block.pieces.size(), 1u);
        EXPECT_FLOAT_EQ(block.pieces[0].x, c.x) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(block.pieces[0].y, c.y) << static_cast<int>(c.alignment);
    }
}

TEST(TextLayoutTest, MixedSizesShareABaselineAndEmptyLinesKeepHeight) {
    const TextBlock block =
        Lay("a<size=200%>B</size>\n\nc", DrawRect{0, 0, 100, 100}, TextAlignment::TopLeft);
    ASSERT_EQ(block.lineCount, 3);
    ASSERT_EQ(block.pieces.size(), 3u);
    // The big run sets the first line's ascent (18); the small one sits on its baseline.
    EXPECT_FLOAT_EQ(block.pieces[0].y, 18.0f - 9.0f);
    EXPECT_FLOAT_EQ(block.pieces[1].y, 0.0f);
    EXPECT_FLOAT_EQ(block.pieces[1].x, 5.0f);
    // Line heights 24, 12 (empty line, at the base size) then the last line.
    EXPECT_FLOAT_EQ(block.pieces[2].y, 36.0f);
    EXPECT_FLOAT_EQ(block.height, 48.0f);
}

}  // namespace
}  // namespace engine
