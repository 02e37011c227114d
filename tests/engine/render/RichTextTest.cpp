// Rich-text markup: which runs a label's text turns into.
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Feeds markup strings to the rich-text parser and compares the resulting runs, or the text left
// once tags are stripped, with hand-worked values. The cases share one white, non-bold base style,
// which each recognised tag overrides until its closer restores the enclosing value. Markup that
// is not understood has to come out as literal text, while stray closers vanish.
const DrawColor kWhite{255, 255, 255, 255};
const RichTextStyle kBase{kWhite, 20.0f, 2.0f, false};

TEST(RichTextTest, TagsChangeColourSizeAndWeightAndNest) {
    // A percentage applies to the base size, already in pixels: 50% of 20 gives 10, with no
    // further unit scale.
    const auto runs =
        RichText::Parse("a<color=#FF000080>b<b>c<size=50%>d</size></b></color>e", kBase);
    const std::vector<TextRun> expected = {
        {"a", kWhite, 20.0f, false},
        {"b", DrawColor{255, 0, 0, 128}, 20.0f, false},
        {"c", DrawColor{255, 0, 0, 128}, 20.0f, true},
        {"d", DrawColor{255, 0, 0, 128}, 10.0f, true},
        {"e", kWhite, 20.0f, false},
    };
    EXPECT_EQ(runs, expected);
}

TEST(RichTextTest, ShortColourAbsoluteSizeAndLineBreaks) {
    const auto runs = RichText::Parse("<color=#00FF00>x</color><size=12>y</size>1<br>2\n3", kBase);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].color, (DrawColor{0, 255, 0, 255}));
    EXPECT_FLOAT_EQ(runs[1].size, 24.0f);  // canvas units times the unit scale
    // Both break forms become a newline inside the run; they do not split it.
    EXPECT_EQ(runs[2].text, "1\n2\n3");
}

TEST(RichTextTest, ColourNamesOfThePhoneGameTexts) {
    const auto runs = RichText::Parse(
        "<color=green>ok</color><color=red>bad</color><color=\"yellow\">odd</color>", kBase);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].color, (DrawColor{0, 255, 0, 255}));
    EXPECT_EQ(runs[1].color, (DrawColor{255, 0, 0, 255}));
    EXPECT_EQ(runs[2].color, (DrawColor{255, 255, 0, 255}));
    EXPECT_EQ(runs[1].text, "bad");
}

TEST(RichTextTest, MalformedOrUnknownTagsStayAsText) {
    struct Case {
        const char* text;
        const char* plain;
    };
    const Case cases[] = {
        {"<i>x</i>", "<i>x</i>"},
        {"<color=crimson>x", "<color=crimson>x"},
        {"<color=#12345>x", "<color=#12345>x"},
        {"<size=abc%>x", "<size=abc%>x"},
        {"a < b", "a < b"},
        {"</b></color>x", "x"},  // stray closers are harmless
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichText::StripTags(c.text), c.plain) << c.text;
    }
}

TEST(RichTextTest, BaseBoldAppliesEverywhere) {
    // The unmatched closer neither cancels the base weight nor splits the text, so "a" and "b"
    // share one bold run.
    const auto runs = RichText::Parse("a</b>b", RichTextStyle{kWhite, 10.0f, 1.0f, true});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].bold);
}

}  // namespace
}  // namespace engine
