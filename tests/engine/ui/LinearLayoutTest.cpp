// Row and column arrangement: spacing, padding, expansion and alignment.
#include "engine/ui/LinearLayout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Gives each test short-hand child sizes with a zero minimum and the given preferred size, then
// checks the arranged rects as plain numbers. Arrange needs no engine or canvas: room, settings
// and children go in, and one rect per child comes out. Positions count from the top-left corner,
// with y growing downwards.
LayoutChildSizes Child(float w, float h, float flexW = 0, float flexH = 0) {
    return LayoutChildSizes{{0, 0}, {w, h}, {flexW, flexH}, {w, h}};
}

TEST(LinearLayoutTest, VerticalStackWithSpacingAndPadding) {
    LinearLayoutSettings s;
    s.vertical = true;
    s.spacing = 10;
    // The order is left, right, top, bottom: the width left is 200 - 10 = 190 and the first child
    // starts at y = 8.
    s.padding = {5, 5, 8, 0};
    s.forceExpandHeight = false;
    const auto rects =
        LinearLayout::Arrange({200, 500}, s, {Child(50, 40), Child(60, 30), Child(70, 20)});
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0], Rect(5, 8, 190, 40));  // width expanded over the padded room
    EXPECT_EQ(rects[1], Rect(5, 58, 190, 30));
    EXPECT_EQ(rects[2], Rect(5, 98, 190, 20));
    // The widest child plus side padding gives 70 + 10 = 80; heights 90, gaps 20 and top padding 8
    // give 118.
    EXPECT_EQ(LinearLayout::Preferred(s, {Child(50, 40), Child(60, 30), Child(70, 20)}),
              Vector2(80, 118));
}

TEST(LinearLayoutTest, HorizontalRowSharesLeftoverByFlexibleWeight) {
    LinearLayoutSettings s;
    s.spacing = 4;
    s.forceExpandWidth = false;
    s.forceExpandHeight = false;
    // 300 wide, 2 gaps of 4: 292 for cells; preferred 100 in total leaves 192.
    const auto rects =
        LinearLayout::Arrange({300, 50}, s, {Child(20, 10), Child(30, 10, 1), Child(50, 10, 3)});
    EXPECT_EQ(rects[0], Rect(0, 0, 20, 10));
    // Weights 1 and 3 split the 192 into 48 and 144, so the widths are 30 + 48 = 78 and 50 + 144 =
    // 194. The unweighted first child keeps its 20.
    EXPECT_EQ(rects[1], Rect(24, 0, 78, 10));
    EXPECT_EQ(rects[2], Rect(106, 0, 194, 10));
}

TEST(LinearLayoutTest, UnexpandedChildrenFollowTheAlignment) {
    LinearLayoutSettings s;
    s.spacing = 10;
    s.forceExpandWidth = false;
    s.forceExpandHeight = false;
    s.childAlignment = TextAnchor::LowerRight;
    const auto rects = LinearLayout::Arrange({200, 100}, s, {Child(40, 20), Child(40, 30)});
    // The row is 40 + 10 + 40 = 90 wide, so it starts at 200 - 90 = 110. Each child is aligned
    // vertically by its own height.
    EXPECT_EQ(rects[0], Rect(110, 80, 40, 20));
    EXPECT_EQ(rects[1], Rect(160, 70, 40, 30));
    s.childAlignment = TextAnchor::MiddleCenter;
    s.reverseArrangement = true;
    const auto reversed = LinearLayout::Arrange({200, 100}, s, {Child(40, 20), Child(40, 30)});
    // Reversing swaps the places, not the result order: index 1 still belongs to the second child,
    // now at (200 - 90) / 2 = 55.
    EXPECT_EQ(reversed[1], Rect(55, 35, 40, 30));
    EXPECT_EQ(reversed[0], Rect(105, 40, 40, 20));
}

TEST(LinearLayoutTest, ShortOfSpaceChildrenShrinkTowardsTheirMinimum) {
    LinearLayoutSettings s;
    s.forceExpandWidth = false;
    LayoutChildSizes a{{20, 0}, {60, 10}, {0, 0}, {0, 0}};
    LayoutChildSizes b{{40, 0}, {80, 10}, {0, 0}, {0, 0}};
    // Minimum 60, preferred 140, room 100: halfway between for each.
    const auto rects = LinearLayout::Arrange({100, 10}, s, {a, b});
    // 40 of the 80 between minimum and preferred is available, so each child gets half its own
    // span: 20 + 20 = 40 and 40 + 20 = 60.
    EXPECT_FLOAT_EQ(rects[0].width, 40);
    EXPECT_FLOAT_EQ(rects[1].width, 60);
    EXPECT_FLOAT_EQ(rects[1].x, 40);
}

}  // namespace
}  // namespace engine
