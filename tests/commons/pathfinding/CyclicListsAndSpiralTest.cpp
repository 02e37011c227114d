// Ring-indexed lists and the spiral's table, look-ups and arc walks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "commons/pathfinding/CyclicList.h"
#include "commons/pathfinding/IndexableCyclicalLinkedList.h"
#include "commons/pathfinding/Spiral.h"

namespace korvel::Commons::Utility {
namespace {

using Poly::CyclicList;
using Poly::IndexableCyclicalLinkedList;

TEST(CyclicListTest, IndexesAroundBothEnds) {
    CyclicList<std::string> list{"p", "q", "r"};
    // An index is reduced modulo the length, with negatives counted back from the end. With three
    // items, -4 lands on slot 2 ("r") and 7 on slot 1 ("q").
    const std::vector<std::pair<long long, std::string>> reads = {
        {-1, "r"}, {3, "p"}, {-4, "r"}, {7, "q"}, {0, "p"}, {-3, "p"}};
    for (const auto& [index, value] : reads) {
        EXPECT_EQ(list[index], value) << index;
    }
    list[-1] = "x";
    EXPECT_EQ(list, (CyclicList<std::string>{"p", "q", "x"}));
    CyclicList<std::string> repeated{"p", "q", "p"};
    // Slot 2 only selects the value "p"; removal then searches for that value from the front.
    // Removing by position would have left {"p", "q"} instead.
    repeated.RemoveAt(2);  // the first equal item goes
    EXPECT_EQ(repeated, (CyclicList<std::string>{"q", "p"}));
    CyclicList<std::string> empty;
    // An empty ring has no length to wrap by, so even index 0 must throw.
    EXPECT_THROW(empty[0], std::out_of_range);
}

TEST(CyclicListTest, LinkedListIndexesNodesAndFindsValues) {
    IndexableCyclicalLinkedList<std::string> list;
    list.push_back("p");
    list.push_back("q");
    list.push_back("r");
    EXPECT_EQ(*list[-1], "r");
    EXPECT_EQ(*list[4], "q");
    EXPECT_EQ(list.IndexOf("r"), 2);
    // The -1 for a missing value is also a valid ring index, so check it before passing it on:
    // RemoveAt(-1) just below removes the last item.
    EXPECT_EQ(list.IndexOf("s"), -1);
    list.RemoveAt(-1);
    EXPECT_EQ(list, (std::list<std::string>{"p", "q"}));
    IndexableCyclicalLinkedList<int> empty;
    EXPECT_THROW(empty[0], std::out_of_range);
}

TEST(SpiralTest, TableEntriesGrowLinearlyAndLieOneStepAhead) {
    // The arguments are the starting radius, the growth per radian and the angle between entries.
    // Entry i holds radius 1 + 0.04 * (i * 0.01), but its point lies at angle (i + 1) * 0.01, so
    // entry 100 pairs radius 1.04 with angle 1.01.
    Spiral spiral(1.0f, 0.04f, 0.01f);
    EXPECT_FALSE(spiral.IsReady());
    spiral.Generate();
    ASSERT_TRUE(spiral.IsReady());
    EXPECT_FLOAT_EQ(spiral.RadiiAtPoint()[0], 1.0f);
    EXPECT_NEAR(std::atan2(spiral.Points()[0].y, spiral.Points()[0].x), 0.01f, 1e-6f);
    EXPECT_NEAR(spiral.RadiiAtPoint()[100], 1.04f, 1e-5f);
    EXPECT_NEAR(std::atan2(spiral.Points()[100].y, spiral.Points()[100].x), 1.01f, 1e-5f);
    const auto [point, radius] = spiral.GetLocalPointAtAngle(1.0f);  // exactly entry 100
    EXPECT_EQ(point, spiral.Points()[100]);
    EXPECT_FLOAT_EQ(radius, spiral.RadiiAtPoint()[100]);
    // 1.005 / 0.01 is 100.5, so point and radius are both interpolated linearly, halfway between
    // entries 100 and 101.
    const auto [between, halfway] = spiral.GetLocalPointAtAngle(1.005f);
    EXPECT_NEAR(halfway, (spiral.RadiiAtPoint()[100] + spiral.RadiiAtPoint()[101]) / 2, 1e-5f);
    EXPECT_NEAR(between.x, (spiral.Points()[100].x + spiral.Points()[101].x) / 2, 1e-5f);
}

TEST(SpiralTest, QueriesPastTheTableExtendIt) {
    Spiral spiral(1.0f, 0.04f, 0.01f);
    spiral.Generate();
    const auto [point, radius] = spiral.GetLocalPointAtAngle(100.0f);
    // Angle 100 needs entry 10000, past the 8192 that Generate builds, so the table has doubled
    // once.
    EXPECT_EQ(spiral.Points().size(), 16384u);
    EXPECT_NEAR(radius, 1.0f + 0.04f * 100.0f, 1e-3f);
    EXPECT_NEAR(point.magnitude(), radius, 1e-2f);
    const float angle = std::atan2(point.y, point.x);
    // atan2 folds the angle into one turn, so the difference is compared modulo a full turn.
    EXPECT_NEAR(std::remainder(angle - (100.0f + 0.01f), 2.0f * 3.14159265f), 0.0f, 1e-2f);
    spiral.Kill();
    EXPECT_FALSE(spiral.IsReady());
    EXPECT_THROW(spiral.GetLocalPointAtAngle(1.0f), std::logic_error);
}

TEST(SpiralTest, ArcWalksMeasureTheCurve) {
    // With no growth the spiral is a circle of radius 2: arcs are 2 x angle.
    Spiral circle(2.0f, 0.0f, 0.01f);
    circle.Generate();
    // Radius 2 times 1.5 radians is 3. The next check runs it backwards: 0.5 + 3 / 2 gives 2.
    EXPECT_NEAR(circle.GetArcLengthBetweenAngles(0.5f, 2.0f), 3.0f, 5e-3f);
    EXPECT_NEAR(circle.GetArcExtremityAngle(0.5f, 3.0f), 2.0f, 5e-3f);
    EXPECT_EQ(circle.GetArcLengthBetweenAngles(1.0f, 1.0f), 0.0f);
    EXPECT_EQ(circle.GetArcExtremityAngle(1.0f, 0.0f), 1.0f);
    EXPECT_THROW(circle.GetLocalPointAtAngle(-1.0f), std::invalid_argument);
    // This angle would need about 1e11 entries, so the request is refused before the table is
    // touched.
    EXPECT_THROW(circle.GetLocalPointAtAngle(1e9f), std::length_error);
    EXPECT_EQ(circle.Points().size(), 8192u);  // nothing was grown for it
    EXPECT_THROW(Spiral(0.0f, 0.04f, 0.01f), std::invalid_argument);
}

}  // namespace
}  // namespace korvel::Commons::Utility
