// Rect transforms under a scaled canvas: anchors and offsets at two screen
// sizes, moving by local position, and re-parenting.
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {
namespace {

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, AnchorsAndOffsetsFollowTheScreenSize) {
    // Reference 1080 x 1920, matching the width: the canvas is always 1080 wide.
    GameObject& canvas = UiFactory::CreateCanvas("Canvas", Vector2(1080, 1920), 0.0f);
    RectTransform& bar = UiFactory::CreateRect("TopBar", canvas.transform());
    bar.SetAnchors(Vector2(0, 1), Vector2(1, 1));  // stretched along the top edge
    bar.SetPivot(Vector2(0.5f, 1));
    bar.SetOffsetMin(Vector2(40, -200));  // 40 in from the left, 200 tall
    bar.SetOffsetMax(Vector2(-40, 0));
    RectTransform& badge = UiFactory::CreateRect("Badge", bar);
    badge.SetAnchors(Vector2(1, 0), Vector2(1, 0));  // its bottom-right corner
    badge.SetPivot(Vector2(1, 0));
    badge.SetSizeDelta(Vector2(100, 50));
    badge.SetAnchoredPosition(Vector2(-10, 10));

    struct Case {
        int width, height;
        float scale;
        Rect bar, badge;  // screen pixels, y up
    };
    const Case cases[] = {
        {360, 640, 1.0f / 3.0f, Rect(40.0f / 3, 640 - 200.0f / 3, 1000.0f / 3, 200.0f / 3),
         Rect(360 - 150.0f / 3, 640 - 190.0f / 3, 100.0f / 3, 50.0f / 3)},
        // A wider, shorter screen: the canvas is 1080 x 864 units at 2/3 px each.
        {720, 576, 2.0f / 3.0f, Rect(80.0f / 3, 576 - 400.0f / 3, 2000.0f / 3, 400.0f / 3),
         Rect(720 - 300.0f / 3, 576 - 380.0f / 3, 200.0f / 3, 100.0f / 3)},
    };
    for (const Case& c : cases) {
        platform_.SetScreenSize(c.width, c.height);
        Step();
        EXPECT_FLOAT_EQ(canvas.GetComponent<Canvas>()->scaleFactor(), c.scale);
        const Rect b = bar.WorldRect();
        EXPECT_NEAR(b.x, c.bar.x, 1e-3f) << c.width;
        EXPECT_NEAR(b.y, c.bar.y, 1e-3f) << c.width;
        EXPECT_NEAR(b.width, c.bar.width, 1e-3f) << c.width;
        EXPECT_NEAR(b.height, c.bar.height, 1e-3f) << c.width;
        const Rect d = badge.WorldRect();
        EXPECT_NEAR(d.x, c.badge.x, 1e-3f) << c.width;
        EXPECT_NEAR(d.y, c.badge.y, 1e-3f) << c.width;
        EXPECT_NEAR(d.width, c.badge.width, 1e-3f) << c.width;
    }
    // The rect itself stays in canvas units whatever the screen.
    EXPECT_EQ(bar.rect().size(), Vector2(1000, 200));
    EXPECT_EQ(bar.offsetMin(), Vector2(40, -200));
}

TEST_F(RectTransformTest, MatchBlendsWidthAndHeightInLogSpace) {
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleWithScreenSize({540, 1920}, {1080, 1920}, 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleWithScreenSize({540, 1920}, {1080, 1920}, 1.0f), 1.0f);
    // Half the width, twice the height, half way: no change.
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleWithScreenSize({540, 3840}, {1080, 1920}, 0.5f), 1.0f);
}

TEST_F(RectTransformTest, MovingByLocalPositionKeepsTheRectWhereItWasPut) {
    GameObject& canvas = UiFactory::CreateCanvas("Canvas", Vector2(360, 640));
    RectTransform& box = UiFactory::CreateRect("Box", canvas.transform());
    box.SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    box.SetSizeDelta(Vector2(20, 20));
    Step();
    box.SetLocalPosition(Vector3(30, -40, 0));
    EXPECT_EQ(box.anchoredPosition(), Vector2(30, -40));
    Step();  // a layout pass must not pull it back
    EXPECT_EQ(box.WorldRect().center(), Vector2(180 + 30, 320 - 40));
}

TEST_F(RectTransformTest, ReparentingReadsTheAnchorsAgainstTheNewParent) {
    GameObject& canvas = UiFactory::CreateCanvas("Canvas", Vector2(360, 640));
    RectTransform& left = UiFactory::CreateRect("Left", canvas.transform());
    left.SetAnchors(Vector2(0, 0), Vector2(0.5f, 1));
    left.SetSizeDelta(Vector2::zero());
    RectTransform& child = UiFactory::CreateRect("Child", canvas.transform());
    child.Stretch();
    Step();
    EXPECT_FLOAT_EQ(child.WorldRect().width, 360);
    child.SetParent(&left, false);
    EXPECT_FLOAT_EQ(child.WorldRect().width, 180);
    EXPECT_FLOAT_EQ(child.WorldRect().x, 0);
}

}  // namespace
}  // namespace engine::testing
