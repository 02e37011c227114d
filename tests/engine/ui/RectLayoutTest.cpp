// Rect transform arithmetic: anchors, pivots and offsets.
#include "engine/ui/RectLayout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RectLayoutTest, AnchorsPivotAndSizeDeltaPlaceTheRect) {
    // Parent 400 x 200 with its pivot at the centre.
    const Rect parent(-200, -100, 400, 200);
    struct Case {
        RectLayoutInput in;
        Vector2 pivot;
        Rect rect;
    };
    const Case cases[] = {
        // Centred fixed-size box.
        {{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0.5f, 0.5f}},
         {0, 0},
         {-50, -25, 100, 50}},
        // Top-right corner box, pivot at its own top-right, pulled in by 10.
        {{{1, 1}, {1, 1}, {-10, -10}, {80, 40}, {1, 1}}, {190, 90}, {-80, -40, 80, 40}},
        // Stretched over the parent with 20 inset on every side.
        {{{0, 0}, {1, 1}, {0, 0}, {-40, -40}, {0.5f, 0.5f}}, {0, 0}, {-180, -80, 360, 160}},
        // Bottom strip: stretched in x, fixed 30 high at the bottom edge.
        {{{0, 0}, {1, 0}, {0, 15}, {0, 30}, {0.5f, 0.5f}}, {0, -85}, {-200, -15, 400, 30}},
    };
    for (const Case& c : cases) {
        const RectLayoutResult r = RectLayout::Compute(parent, c.in);
        EXPECT_EQ(r.pivotInParent, c.pivot);
        EXPECT_EQ(r.localRect.position(), c.rect.position());
        EXPECT_EQ(r.localRect.size(), c.rect.size());
    }
}

TEST(RectLayoutTest, OffsetsAreTheSameNumbersSeenFromTheCorners) {
    RectLayoutInput in{{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}};
    RectLayout::SetOffsetMin(in, {10, 20});
    RectLayout::SetOffsetMax(in, {-30, -40});
    EXPECT_EQ(RectLayout::OffsetMin(in), Vector2(10, 20));
    EXPECT_EQ(RectLayout::OffsetMax(in), Vector2(-30, -40));
    const RectLayoutResult r = RectLayout::Compute(Rect(0, 0, 200, 100), in);
    // Corners in parent space: lower-left (10, 20), upper-right (170, 60).
    EXPECT_EQ(r.pivotInParent + r.localRect.min(), Vector2(10, 20));
    EXPECT_EQ(r.pivotInParent + r.localRect.max(), Vector2(170, 60));
}

}  // namespace
}  // namespace engine
