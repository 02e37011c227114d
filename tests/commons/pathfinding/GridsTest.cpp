// The node heap, the rectangular grid's layout, look-ups, neighbours, weights,
// obstacle scan and debug drawing, and the hexagonal grid's two layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/pathfinding/Heap.h"
#include "engine/core/Camera.h"
#include "commons/utilities/Debug/DebugDraw.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/DebugLines.h"
#include "tests/commons/pathfinding/GridMaps.h"
#include "tests/engine/support/EngineFixture.h"

namespace korvel::Commons::Utility::Pathfinding {
namespace {

using namespace testing;
using engine::Vector3;

TEST(HeapTest, PopsLowestFCostThenLowestHCostAndKnowsItsMembers) {
    // Owning pointers keep the nodes at fixed addresses while the vector grows, because the heap
    // is handed references to them.
    std::vector<std::unique_ptr<Node>> nodes;
    const std::vector<std::pair<int, int>> costs = {{30, 20}, {20, 30}, {5, 70}, {40, 0},
                                                    {0, 10},  {1, 60},  {9, 9}};
    // The heap is given its size up front, here exactly the number of items added.
    Collections::Heap<Node> heap(static_cast<int>(costs.size()));
    for (const auto& [g, h] : costs) {
        nodes.push_back(std::make_unique<Node>(Vector3(), VectorInt2()));
        nodes.back()->GCost = g;
        nodes.back()->HCost = h;
        heap.Add(*nodes.back());
    }
    Node outsider{Vector3(), VectorInt2()};
    outsider.Index = 0;  // a stale slot pointing at another item
    // Membership cannot rest on Index alone: the slot must hold this very node. Otherwise the
    // outsider, with Index 0, would pass for whichever item is at the top.
    EXPECT_FALSE(heap.Contains(outsider));
    EXPECT_TRUE(heap.Contains(*nodes[3]));

    nodes[6]->GCost = -100;  // a cost only ever falls while in the heap
    // The heap does not notice a changed cost by itself, so UpdateItem has to follow the write.
    // Here the F cost drops from 18 to -91 and the node moves to the front.
    heap.UpdateItem(*nodes[6]);
    std::vector<std::pair<int, int>> popped;
    while (heap.Count() > 0) {
        // The reference stays usable after the pop because `nodes` owns the node, not the heap.
        const Node& node = heap.PopFirst();
        popped.emplace_back(node.FCost(), node.HCost);
        EXPECT_FALSE(heap.Contains(node));
    }
    // Each pair is F cost, then H cost. Two nodes tie at F 50, from 30 + 20 and 20 + 30, and the
    // one with H 20 comes out first.
    const std::vector<std::pair<int, int>> expected = {{-91, 9}, {10, 10}, {40, 0},  {50, 20},
                                                       {50, 30}, {61, 60}, {75, 70}};
    EXPECT_EQ(popped, expected);
    EXPECT_THROW(heap.PopFirst(), std::out_of_range);
}

// Size and cell size are in world units. The obstacle mask keeps its default, so a test that needs
// the scan to find colliders sets it afterwards.
AStarRectangularGrid2D::Settings RectSettings(float w, float h, float cell, Vector3 centre = {}) {
    AStarRectangularGrid2D::Settings settings;
    settings.size = engine::Vector2(w, h);
    settings.cellSize = cell;
    settings.center = centre;
    return settings;
}

TEST(RectangularGridTest, SizesRoundHalvesToEven) {
    struct Case {
        float w, h, cell;
        int x, y;
    };
    // The cell count is size over cell size, rounded to the nearest whole number with halves going
    // to the even one: 5 / 2 = 2.5 becomes 2, while 7 / 2 = 3.5 becomes 4.
    for (const Case& c : {Case{10, 6, 1, 10, 6}, Case{10, 5, 2, 5, 2}, Case{7, 7, 2, 4, 4}}) {
        AStarRectangularGrid2D grid(RectSettings(c.w, c.h, c.cell));
        grid.Create();
        EXPECT_EQ(grid.XSize(), c.x);
        EXPECT_EQ(grid.YSize(), c.y);
        EXPECT_EQ(grid.Size(), c.x * c.y);
        EXPECT_EQ(grid.IsPassable().size(), static_cast<std::size_t>(c.x * c.y));
    }
    AStarRectangularGrid2D grid(RectSettings(10, 6, 1));
    grid.Create();
    EXPECT_EQ(grid.GetNodeAt(VectorInt2(3, 1)), grid.GetNodeAt(VectorInt2(13 % 10, 13 / 10)));
    // Indices run along x first: 1 * 10 + 3 = 13.
    EXPECT_EQ(grid.CoordToIndex(VectorInt2(3, 1)), 13);
    AStarRectangularGrid2D flat(RectSettings(10, 6, 0));
    // The bad cell size is reported by Create; the constructor on the line before accepts it. The
    // hexagonal grid differs and throws from its constructor.
    EXPECT_THROW(flat.Create(), ArgumentOutOfRangeException);
}

TEST(RectangularGridTest, MapsWorldPositionsToCellsAndClampsToTheEdges) {
    // Centre (5, 5, 0) with size 10 spans 0 to 10 on world x and z, so cell coordinates equal
    // whole world units.
    AStarRectangularGrid2D grid(RectSettings(10, 10, 1, Vector3(5, 5, 0)));
    grid.Create();
    EXPECT_EQ(grid.GetWorldPosition(VectorInt2(0, 0)), Vector3(0, 0, 0));
    EXPECT_EQ(grid.GetNode(Vector3(0.2f, 0, 0.2f)), grid.GetNodeAt(VectorInt2(0, 0)));
    // World positions outside the grid are clamped per axis: x 500 becomes column 9, while z 3 is
    // kept.
    EXPECT_EQ(grid.GetGridPosition(Vector3(500, 0, 3)), VectorInt2(9, 3));
    EXPECT_EQ(grid.GetGridPosition(Vector3(4, 0, -500)), VectorInt2(4, 0));
    // Normalizing snaps to the nearest cell position, so 6.9 goes to 7 and 2.2 to 2.
    EXPECT_EQ(grid.NormalizeWorldPosition(Vector3(6.9f, 0, 2.2f)), Vector3(7, 0, 2));
    // Integer coordinates are not clamped, unlike world positions. Column 10 is one past the last,
    // so the result is null.
    EXPECT_EQ(grid.GetNodeAt(VectorInt2(10, 0)), nullptr);
    grid.Kill();
    // Without nodes there is nothing to clamp to, so a world look-up also gives null after Kill.
    EXPECT_EQ(grid.GetNode(Vector3(1, 0, 1)), nullptr);
    EXPECT_EQ(grid.Size(), 0);
}

TEST(RectangularGridTest, NeighboursAndOctileWeights) {
    AStarRectangularGrid2D grid(RectSettings(4, 4, 1));
    grid.Create();
    // A corner has 3 neighbours, an edge cell 5 and an inner cell 8. These nodes are still Never,
    // so the rectangular grid lists such neighbours even when passed false; callers must test
    // passability themselves.
    EXPECT_EQ(grid.GetAdjacentNodes(grid.GetNodeAt({0, 0}), false).size(), 3u);
    EXPECT_EQ(grid.GetAdjacentNodes(grid.GetNodeAt({0, 2}), false).size(), 5u);
    const std::vector<Node*> inner = grid.GetAdjacentNodes(grid.GetNodeAt({1, 1}), false);
    ASSERT_EQ(inner.size(), 8u);
    // The order is dx in the outer loop and dy in the inner one, which is why the second neighbour
    // is (0, 1) and not (1, 0).
    EXPECT_EQ(inner.front()->Position, VectorInt2(0, 0));  // dx -1 dy -1 first
    EXPECT_EQ(inner[1]->Position, VectorInt2(0, 1));
    EXPECT_EQ(inner.back()->Position, VectorInt2(2, 2));
    // A diagonal step weighs 14 and a straight one 10. Going 3 across and 1 up takes one diagonal
    // and two straight steps: 14 + 20 = 34.
    EXPECT_EQ(grid.GetDistanceWeight(*grid.GetNodeAt({0, 0}), *grid.GetNodeAt({3, 1})), 34);
    EXPECT_EQ(grid.GetDistanceWeight(*grid.GetNodeAt({0, 0}), *grid.GetNodeAt({0, 3})), 30);
    EXPECT_EQ(grid.GetNodeAt({2, 2})->Passability, Node::PassabilityType::Never);
}

// The obstacle scan and the debug lines work on scene objects and frames, so these tests run
// inside an engine.
class RectangularGridSceneTest : public engine::testing::EngineFixture {};

TEST_F(RectangularGridSceneTest, TheScanMarksCellsNearCollidersOfTheMaskOnly) {
    auto& wall = engine::GameObject::Create("Wall");
    wall.SetLayer(3);
    wall.AddComponent<engine::BoxCollider>().SetSize(Vector3(0.2f, 0.2f, 0.2f));
    wall.transform().SetPosition(Vector3(5, 0, 5));
    auto& other = engine::GameObject::Create("Other");
    other.SetLayer(4);
    other.AddComponent<engine::BoxCollider>().SetSize(Vector3(0.2f, 0.2f, 0.2f));
    other.transform().SetPosition(Vector3(1, 0, 1));
    // The frame runs after the boxes are placed and before Create, which is when the grid scans
    // for obstacles.
    Step();

    auto settings = RectSettings(10, 10, 0.5f, Vector3(5, 5, 0));
    // The mask holds one bit per layer. Bit 3 selects the wall, while the other box on layer 4
    // stays out of the scan.
    settings.obstacleMask = 1 << 3;
    AStarRectangularGrid2D grid(settings);
    grid.Create();
    const auto passable = [&](Vector3 at) {
        // The table is flat, so a position goes through its cell coordinate to an index.
        // Dereferencing the optional is valid here because the grid has been created.
        return grid.IsPassable()[static_cast<std::size_t>(
            grid.CoordToIndex(*grid.GetGridPosition(at)))];
    };
    EXPECT_FALSE(passable(Vector3(5, 0, 5)));
    // The box reaches x = 5.1, so this cell is 0.4 away, less than the cell size of 0.5. The cell
    // at x = 7 is 1.9 away.
    EXPECT_FALSE(passable(Vector3(5.5f, 0, 5)));  // within a cell size of the box
    EXPECT_TRUE(passable(Vector3(7, 0, 5)));
    EXPECT_TRUE(passable(Vector3(1, 0, 1)));      // not on the mask
    // The scan result lives in the IsPassable table and is not copied to the nodes: Passability
    // stays Never until other code sets it.
    EXPECT_EQ(grid.GetNodeAt({0, 0})->Passability, Node::PassabilityType::Never);
}

TEST_F(RectangularGridSceneTest, DebugDrawingAddsTimedLinesToTheFrame) {
    auto& cameraObject = engine::GameObject::Create("Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(10);
    cameraObject.transform().SetPosition(Vector3(2, 20, 2));
    // Turned 90 degrees about x, the camera looks straight down from y = 20, so the grid's xz
    // plane faces it.
    cameraObject.transform().SetEulerAngles(Vector3(90, 0, 0));

    AStarRectangularGrid2D grid(RectSettings(4, 4, 1, Vector3(2, 2, 0)));
    grid.Create();
    grid.DebugDrawState(0.5f);  // a frame rectangle and one per cell, 4 lines each
    // A duration of 0 still has to show for one frame, so the marker counts in the line total
    // below.
    grid.DebugDrawNodePosition(Vector3(1, 0, 1), 0.0f);
    Step();
    const auto lines = engine_->frame().FindByName(engine::DebugLines::kItemName);
    // One frame rectangle, 16 cells and one marker make 18 rectangles of 4 lines, 72 in total.
    EXPECT_EQ(lines.size(), (1u + 16u + 1u) * 4u);
    int red = 0;
    for (const engine::DrawItem* line : lines) {
        EXPECT_EQ(line->kind, engine::DrawKind::Line);
        red += line->color == engine::DrawColor::FromFloats(1, 0, 0, 1) ? 1 : 0;
    }
    EXPECT_EQ(red, 4);  // the node marker; with no colliders every cell scans green
    // Sixty more frames outlast the 0.5 seconds given to the grid lines.
    Step(60);
    EXPECT_TRUE(engine_->frame().FindByName(engine::DebugLines::kItemName).empty());
}

TEST_F(RectangularGridSceneTest, RectanglesThatAreNotSquaresKeepTheirCorners) {
    auto& cameraObject = engine::GameObject::Create("Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(10);
    cameraObject.transform().SetPosition(Vector3(0, 20, 0));
    cameraObject.transform().SetEulerAngles(Vector3(90, 0, 0));
    // The first two arguments are opposite corners. The third gives the direction the rectangle
    // faces, and its length of 3 must not stretch the 4 by 2 sides.
    Debug::DebugDraw::DrawRectangle(Vector3(0, 0, 0), Vector3(4, 0, 2), Vector3(0, 3, 0),
                                    engine::Color::blue(), 0.0f);
    Step();
    const auto screen = [&](Vector3 world) {
        const Vector3 p = camera.WorldToScreenPoint(world);
        // Screen points have y going up while the drawn lines have it going down, hence the flip.
        // Rounding to whole pixels makes exact comparison possible.
        return std::pair(std::round(p.x), std::round(static_cast<float>(engine::Screen::height()) - p.y));
    };
    std::set<std::pair<std::pair<float, float>, std::pair<float, float>>> drawn;
    for (const engine::DrawItem* line : engine_->frame().FindByName(engine::DebugLines::kItemName)) {
        auto a = std::pair(std::round(line->x1), std::round(line->y1));
        auto b = std::pair(std::round(line->x2), std::round(line->y2));
        // Ordering the two ends makes a side equal to itself whichever way it was drawn.
        drawn.insert(std::minmax(a, b));
    }
    const std::vector<std::pair<Vector3, Vector3>> sides = {
        {{0, 0, 0}, {4, 0, 0}}, {{0, 0, 0}, {0, 0, 2}}, {{4, 0, 2}, {4, 0, 0}}, {{4, 0, 2}, {0, 0, 2}}};
    // The set merges repeated sides, so a size of 4 proves four different ones. A rectangle
    // treated as a square would get the count right but fail the look-ups below.
    ASSERT_EQ(drawn.size(), 4u);
    for (const auto& [a, b] : sides) {
        // minmax returns references to the temporary points. They live until the end of this
        // statement, so the result must not be kept in a variable.
        EXPECT_EQ(drawn.count(std::minmax(screen(a), screen(b))), 1u);
    }
}

TEST(HexGridTest, CentredCoordinatesAndIndices) {
    auto grid = MakeHexGrid(Map(5, "....."), HexLayout::Parallelogram);
    EXPECT_EQ(grid->IndexToCoord(0), VectorInt2(-2, -2));
    // Index 12 in a 5-wide grid is row 2, column 2; taking half the size, 2, from both gives (0,
    // 0). In reverse, (2, 2) is row 4, column 4: 4 * 5 + 4 = 24.
    EXPECT_EQ(grid->IndexToCoord(12), VectorInt2(0, 0));
    // Columns end at 2, so this lies outside and yields -1. Test for that before using the result
    // as an array index.
    EXPECT_EQ(grid->CoordToIndex(VectorInt2(3, 0)), -1);
    EXPECT_EQ(grid->CoordToIndex(VectorInt2(2, 2)), 24);
    auto narrow = MakeHexGrid(Map(5, "...."), HexLayout::AlternatingRow);
    // An even width cannot be centred exactly; the extra column falls on the negative side, giving
    // -2 to 1.
    EXPECT_EQ(narrow->IndexToCoord(0).x, -2);
    EXPECT_EQ(narrow->IndexToCoord(3).x, 1);
    EXPECT_THROW(
        (AStarHexagonGrid2D<Node>(std::make_shared<ParalelogramGridLayoutProvider>(),
                                  AStarHexagonGrid2D<Node>::Settings{{3, 3}, {}, 0.0f, {}})),
        ArgumentOutOfRangeException);
    EXPECT_THROW(
        (AStarHexagonGrid2D<Node>(std::make_shared<ParalelogramGridLayoutProvider>(),
                                  AStarHexagonGrid2D<Node>::Settings{{3, -1}, {}, 1.0f, {}})),
        ArgumentOutOfRangeException);
}

TEST(HexGridTest, LayoutsPlaceCellsAndFindThemAgain) {
    struct Case {
        HexLayout layout;
        VectorInt2 cell;
        Vector3 world;
    };
    // Columns are 1.73205 apart and rows 1.366025. In the parallelogram every row shifts by a
    // further half column, so (-1, -1) has x = -1.73205 - 0.866025. With alternating rows only odd
    // rows shift, and to the right, so row -1 has x = +0.866025.
    const std::vector<Case> cases = {
        {HexLayout::Parallelogram, {1, 0}, {1.73205f, 0, 0}},
        {HexLayout::Parallelogram, {0, 1}, {0.866025f, 0, 1.366025f}},
        {HexLayout::Parallelogram, {-1, -1}, {-2.598075f, 0, -1.366025f}},
        {HexLayout::AlternatingRow, {0, 1}, {0.866025f, 0, 1.366025f}},
        {HexLayout::AlternatingRow, {0, -1}, {0.866025f, 0, -1.366025f}},
        {HexLayout::AlternatingRow, {-2, 2}, {-3.4641f, 0, 2.73205f}},
    };
    for (const Case& c : cases) {
        auto grid = MakeHexGrid(Map(5, "....."), c.layout);
        SCOPED_TRACE(c.cell.ToString());
        const Vector3 world = grid->GetWorldPosition(c.cell);
        EXPECT_NEAR(world.x, c.world.x, 1e-4f);
        EXPECT_NEAR(world.z, c.world.z, 1e-4f);
        // Looking the world position up again must lead back to the same cell.
        EXPECT_EQ(grid->GetGridPosition(c.world), c.cell);
        EXPECT_EQ(grid->GetNode(c.world)->Position, c.cell);
    }
    auto grid = MakeHexGrid(Map(5, "....."), HexLayout::AlternatingRow);
    EXPECT_EQ(grid->GetNode(Vector3(40, 0, 0)), nullptr);  // outside: a coordinate, but no node
    const engine::Vector2 screen = grid->GetScreenPosition(VectorInt2(1, 1), 2.0f);
    // Row 1 is odd, so x is 1.5 columns of 2 * 1.73205. Screen rows are 1.5 times the size apart,
    // not 1.366025 as in the world, and y falls as the row number rises.
    EXPECT_NEAR(screen.x, 3 * 1.73205f, 1e-4f);
    EXPECT_NEAR(screen.y, -3.0f, 1e-6f);
}

TEST(HexGridTest, NeighboursFollowTheLayoutAndLeaveOutNeverCells) {
    auto rows = MakeHexGrid(Map(5, "....."), HexLayout::AlternatingRow);
    const auto positions = [](const std::vector<Node*>& nodes) {
        std::vector<VectorInt2> p;
        for (const Node* n : nodes) {
            p.push_back(n->Position);
        }
        return p;
    };
    // The order is the row above, the same row, then the row below, left before right. Odd rows
    // sit half a column to the right, so row 1 touches columns 0 and 1 above and below, while row
    // 0 touches -1 and 0.
    EXPECT_EQ(positions(rows->GetAdjacentNodes(rows->GetNodeAt({0, 1}), false)),
              (std::vector<VectorInt2>{{0, 2}, {1, 2}, {-1, 1}, {1, 1}, {0, 0}, {1, 0}}));
    EXPECT_EQ(positions(rows->GetAdjacentNodes(rows->GetNodeAt({0, 0}), false)),
              (std::vector<VectorInt2>{{-1, 1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}}));
    // In C++ -1 % 2 is -1, so testing for a remainder of 1 would treat this row as even and give
    // (-1, 0) first.
    EXPECT_EQ(positions(rows->GetAdjacentNodes(rows->GetNodeAt({0, -1}), false)).front(),
              VectorInt2(0, 0));  // an odd negative row is shifted too
    rows->GetNodeAt({1, 0})->Passability = Node::PassabilityType::Never;
    EXPECT_EQ(rows->GetAdjacentNodes(rows->GetNodeAt({0, 0}), false).size(), 5u);
    // Passing true keeps Never cells in the list, which brings back the one dropped a line
    // earlier.
    EXPECT_EQ(rows->GetAdjacentNodes(rows->GetNodeAt({0, 0}), true).size(), 6u);
    // From the corner (2, 2) only (1, 2), (1, 1) and (2, 1) lie inside the grid.
    EXPECT_EQ(rows->GetAdjacentNodes(rows->GetNodeAt({2, 2}), false).size(), 3u);
    EXPECT_TRUE(rows->GetAdjacentNodes(nullptr, false).empty());
}

TEST(HexGridTest, StepDistanceCountsHexStepsInEitherLayout) {
    struct Case {
        HexLayout layout;
        VectorInt2 from, to;
        int steps;
    };
    // In the parallelogram, offsets of opposite sign share diagonal steps, so (2, -1) takes 2,
    // while offsets of equal sign add up, so (1, 1) also takes 2. For alternating rows, undo the
    // row shift first: (-2, -1) and (2, 2) become (-1, -1) and (1, 2), a difference of (2, 3) and
    // thus 5 steps.
    const std::vector<Case> cases = {
        {HexLayout::Parallelogram, {0, 0}, {2, -1}, 2},
        {HexLayout::Parallelogram, {0, 0}, {1, 1}, 2},
        {HexLayout::Parallelogram, {0, 0}, {-3, 0}, 3},
        {HexLayout::Parallelogram, {0, 0}, {-2, 2}, 2},
        {HexLayout::AlternatingRow, {0, 0}, {0, 1}, 1},
        {HexLayout::AlternatingRow, {0, 0}, {-1, 1}, 1},
        {HexLayout::AlternatingRow, {0, 1}, {1, 2}, 1},
        {HexLayout::AlternatingRow, {0, 0}, {0, 2}, 2},
        {HexLayout::AlternatingRow, {0, 0}, {1, 2}, 2},
        {HexLayout::AlternatingRow, {0, 0}, {-1, -2}, 2},
        {HexLayout::AlternatingRow, {-2, -1}, {2, 2}, 5},
        {HexLayout::AlternatingRow, {0, -1}, {0, 1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.ToString() + " to " + c.to.ToString());
        // Seven cells a side give coordinates -3 to 3, just enough for the case ending at (-3, 0).
        auto grid = MakeHexGrid(Map(7, "......."), c.layout);
        EXPECT_EQ(grid->GetDistanceWeight(*grid->GetNodeAt(c.from), *grid->GetNodeAt(c.to)),
                  c.steps);
        // Every neighbour is one step away.
        for (const Node* n : grid->GetAdjacentNodes(grid->GetNodeAt(c.from), true)) {
            EXPECT_EQ(grid->GetDistanceWeight(*grid->GetNodeAt(c.from), *n), 1);
        }
    }
}

}  // namespace
}  // namespace korvel::Commons::Utility::Pathfinding
