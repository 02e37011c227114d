// The tilted view's projection, which faces of a box it shows and how they are
// shaded, and the painter's order of boxes that hide one another.
#include "engine/render/TiltedBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Face = TiltedBoxes::Face;

TEST(TiltedViewTest, ProjectsTurnedAndTiltedWithDepthAwayFromTheViewer) {
    struct Case {
        float yaw, pitch;
        Vector3 point;
        DrawPoint screen;
    };
    // Origin (100, 200), 10 pixels per unit.
    const Case cases[] = {
        {0, 90, Vector3(1, 2, 0), {110, 180}},      // straight down: north is up the screen
        {0, 90, Vector3(0, 0, 5), {100, 200}},      // height does not show from above
        {0, 0, Vector3(1, 7, 3), {110, 170}},       // level: only height goes up the screen
        {90, 90, Vector3(1, 0, 0), {100, 190}},     // turned a quarter: east points up the screen
        {0, 30, Vector3(0, 2, 0), {100, 190}},      // sin 30 = 0.5 of the ground's depth shows
        {0, 30, Vector3(0, 0, 2), {100, 182.68f}},  // cos 30 of height
    };
    for (const Case& c : cases) {
        const TiltedView view(DrawPoint{100, 200}, 10, c.yaw, c.pitch);
        const TiltedPoint p = view.Project(c.point);
        EXPECT_NEAR(p.screen.x, c.screen.x, 0.01f) << c.yaw << "/" << c.pitch;
        EXPECT_NEAR(p.screen.y, c.screen.y, 0.01f) << c.yaw << "/" << c.pitch;
        // Depth is the distance along the line of sight, away from the viewer.
        EXPECT_NEAR(p.depth, -Vector3::Dot(c.point, view.TowardsViewer()), 1e-4f);
    }
    const TiltedView view(DrawPoint{0, 0}, 1, 30, 40);
    EXPECT_LT(view.Project(Vector3(0, 0, 1)).depth, view.Project(Vector3(0, 0, 0)).depth);
    EXPECT_GT(view.Project(Vector3(0, 1, 0)).depth, view.Project(Vector3(0, 0, 0)).depth);
}

TEST(TiltedBoxesTest, ShowsTheFacesTurnedTowardsTheViewer) {
    struct Case {
        float yaw, pitch;
        std::vector<Face> faces;
    };
    const Case cases[] = {
        {45, 30, {Face::Top, Face::West, Face::South}},
        {-45, 30, {Face::Top, Face::East, Face::South}},
        {0, 30, {Face::Top, Face::South}},  // the east and west faces are edge-on
        {0, 90, {Face::Top}},
        {180, 30, {Face::Top, Face::North}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TiltedBoxes::VisibleFaces(TiltedView({0, 0}, 1, c.yaw, c.pitch)), c.faces)
            << c.yaw << "/" << c.pitch;
    }
}

TEST(TiltedBoxesTest, ShadesEachFaceByHowSquarelyItFacesTheLight) {
    const TiltedLight light{Vector3(0, 0, 2), 0.5f, 0.4f};  // straight above, any length
    const DrawColor base{200, 100, 50, 128};
    EXPECT_EQ(TiltedBoxes::Shade(base, Vector3(0, 0, 1), light), (DrawColor{180, 90, 45, 128}));
    EXPECT_EQ(TiltedBoxes::Shade(base, Vector3(1, 0, 0), light), (DrawColor{100, 50, 25, 128}));
    EXPECT_EQ(TiltedBoxes::Shade(base, Vector3(0, 0, -1), light), (DrawColor{100, 50, 25, 128}));
    // Never brighter than the colour itself.
    EXPECT_EQ(TiltedBoxes::Shade(base, Vector3(0, 0, 1), TiltedLight{Vector3(0, 0, 1), 1, 1}),
              base);
}

std::vector<std::size_t> Order(const TiltedView& view, const std::vector<TiltedBox>& boxes) {
    return TiltedBoxes::PaintOrder(view, boxes);
}

TEST(TiltedBoxesTest, PaintsEachBoxAfterTheBoxesItHides) {
    const TiltedView view({360, 640}, 40, 30, 35);
    // A tall tower just behind (north of) a low crate: the tower's centre is
    // higher, so nearer the viewer by depth alone, yet the crate hides its foot.
    const std::vector<TiltedBox> towerAndCrate = {
        {Vector3(0, 0, 0), Vector3(1, 1, 0.5f), {}},  // crate
        {Vector3(0, 1, 0), Vector3(1, 1, 6), {}},     // tower
    };
    EXPECT_LT(view.Project(Vector3(0.5f, 1.5f, 3)).depth,
              view.Project(Vector3(0.5f, 0.5f, 0.25f)).depth);
    EXPECT_EQ(Order(view, towerAndCrate), (std::vector<std::size_t>{1, 0}));
    // A box on top of another paints after it; side by side the farther first.
    const std::vector<TiltedBox> stacked = {
        {Vector3(0, 0, 1), Vector3(1, 1, 1), {}},
        {Vector3(0, 0, 0), Vector3(1, 1, 1), {}},
    };
    EXPECT_EQ(Order(view, stacked), (std::vector<std::size_t>{1, 0}));
    const std::vector<TiltedBox> row = {
        {Vector3(0, 0, 0), Vector3(1, 1, 1), {}},
        {Vector3(0, 2, 0), Vector3(1, 1, 1), {}},
        {Vector3(0, 4, 0), Vector3(1, 1, 1), {}},
    };
    EXPECT_EQ(Order(view, row), (std::vector<std::size_t>{2, 1, 0}));
}

TEST(TiltedBoxesTest, BoxesThatHideEachOtherInARingAreStillAllPaintedOnce) {
    // Three beams, each lying over the next: no order is right, every box
    // still comes out exactly once.
    const TiltedView view({0, 0}, 10, 45, 60);
    const std::vector<TiltedBox> beams = {
        {Vector3(0, 0, 0), Vector3(6, 1, 1), {}},
        {Vector3(5, 0, 1), Vector3(1, 6, 1), {}},
        {Vector3(0, 5, 2), Vector3(6, 1, 1), {}},
        {Vector3(0, 0, 3), Vector3(1, 6, 1), {}},
    };
    std::vector<std::size_t> order = Order(view, beams);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3}));
}

TEST(TiltedBoxesTest, AppendedFacesSortIntoPaintingOrderWithinTheirLayer) {
    const TiltedView view({360, 640}, 40, 30, 35);
    const std::vector<TiltedBox> boxes = {
        {Vector3(0, 0, 0), Vector3(1, 1, 0.5f), DrawColor{255, 0, 0, 255}},  // crate
        {Vector3(0, 1, 0), Vector3(1, 1, 6), DrawColor{0, 0, 255, 255}},     // tower
        {Vector3(3, 3, 0), Vector3(0, 1, 1), DrawColor{0, 255, 0, 255}},     // flat: nothing
    };
    DrawList list;
    // An item of a later sorting order stays on top whatever its depth.
    DrawSortKey over{0, 0, 1, 1e6f};
    list.AddShape(over, DrawRect{0, 0, 10, 10}, ShapeKind::Rect, DrawColor{});
    EXPECT_EQ(TiltedBoxes::Append(list, DrawSortKey{0, 0, 0}, view, boxes), 6u);
    list.Sort();
    ASSERT_EQ(list.Size(), 7u);
    const auto& items = list.Items();
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(items[i].kind, DrawKind::Quad);
        // Tower faces (blue, shaded) first, then the crate's.
        EXPECT_EQ(items[i].color.b > 0, i < 3) << i;
    }
    EXPECT_EQ(items[6].kind, DrawKind::Shape);
}

TEST(DrawListQuadTest, RotatedRectanglesTurnAboutTheirCentre) {
    DrawList list;
    list.AddRotatedRect(DrawSortKey{}, 50, 40, 20, 10, 90, DrawColor{});
    list.AddRotatedRect(DrawSortKey{}, 0, 0, 10, 10, 45, DrawColor{});
    const DrawItem& quarter = list.Items()[0];
    EXPECT_EQ(quarter.kind, DrawKind::Quad);
    EXPECT_NEAR(quarter.rect.x, 45, 1e-4f);
    EXPECT_NEAR(quarter.rect.y, 30, 1e-4f);
    EXPECT_NEAR(quarter.rect.width, 10, 1e-4f);
    EXPECT_NEAR(quarter.rect.height, 20, 1e-4f);
    // Clockwise on screen: the first corner (top-left before turning) goes to the top-right.
    EXPECT_NEAR(quarter.corners[0].x, 55, 1e-4f);
    EXPECT_NEAR(quarter.corners[0].y, 30, 1e-4f);
    const DrawItem& diamond = list.Items()[1];
    EXPECT_NEAR(diamond.rect.width, 10 * std::sqrt(2.0f), 1e-4f);
}

TEST(DrawListQuadTest, DepthOrdersItemsOnlyWithinOneSortingOrder) {
    DrawList list;
    auto add = [&](const char* name, int order, float depth) {
        DrawItem item;
        item.name = name;
        item.key = DrawSortKey{0, 0, order, depth};
        list.Add(item);
    };
    add("near", 0, 1);
    add("top", 1, 50);
    add("far", 0, 9);
    add("near-too", 0, 1);
    list.Sort();
    std::vector<std::string> names;
    for (const DrawItem& item : list.Items())
        names.push_back(item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"far", "near", "near-too", "top"}));
}

}  // namespace
}  // namespace engine
