// A* searches on small rectangular and hexagonal grids with known shortest
// paths, checked step by step against independent costs.
#include <gtest/gtest.h>

#include <atomic>
#include <random>

#include "commons/pathfinding/Scout.h"
#include "tests/commons/pathfinding/GridMaps.h"

namespace korvel::Commons::Utility::Pathfinding {
namespace {

using namespace testing;

template <class T>
using Search = Scout<T>;

// The cost of a found path, each step checked to be a passable neighbour of
// the one before; -1 for a broken path.
template <class T, class StepCost>
int CostOfPath(IAStarGrid2D<T>& grid, VectorInt2 start, const std::vector<engine::Vector3>& path,
               bool inverted, StepCost stepCost) {
    int cost = 0;
    // The start is not part of a path, so walking begins here and the first entry must be a
    // neighbour of it. An empty path costs 0.
    T* at = grid.GetNodeAt(start);
    for (const engine::Vector3& world : path) {
        T* next = grid.GetNode(world);
        const std::vector<T*> around = grid.GetAdjacentNodes(at, false);
        // The null check comes first because the passability test follows the pointer.
        if (next == nullptr || std::find(around.begin(), around.end(), next) == around.end() ||
            !next->IsPassable(inverted)) {
            return -1;
        }
        // The step is priced before moving on, while both of its ends are still known.
        cost += stepCost(at->Position, next->Position);
        at = next;
    }
    return cost;
}

// An empty optional means no path was found, while an optional holding an empty list means the
// start is already the target. Its kill flag stays false, so the flag cannot be what stops a
// search made through here.
template <class T>
std::optional<std::vector<engine::Vector3>> SearchOn(IAStarGrid2D<T>& grid, VectorInt2 s, VectorInt2 t,
                                                bool inverted = false) {
    const std::atomic<bool> killed{false};
    return Search<T>::PathFromNodes(grid, s, t, inverted, killed);
}

struct RectCase {
    const char* name;
    Map map;
    int cost;  // -1: no path
};

TEST(AStarSearchTest, RectangularGridsGiveTheCheapestPath) {
    // A straight step costs 10 and a diagonal one 14. Four straight steps make 40, three diagonals
    // 42, and the knight's move is one diagonal and two straight steps, 14 + 10 + 10 = 34. The bar
    // fills its whole row and the walled-in start has no free neighbour, so neither has a path.
    const std::vector<RectCase> cases = {
        {"straight", {"S...T"}, 40},
        {"diagonal", {"S...", "....", "....", "...T"}, 42},
        {"knight", {"S...", "...T"}, 34},
        {"wall with a gap",
         {"S.#...", "..#...", "..#...", ".....T"},
         // down to the gap row diagonally, then along it
         14 + 14 + 10 + 10 + 10 + 10},
        {"detour round a bar", {"..S..", "#####", "..T.."}, -1},
        {"walled in", {"S#.", "##.", "..T"}, -1},
        {"same cell", {"S"}, 0},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto grid = MakeRectGrid(c.map);
        const VectorInt2 s = Find(c.map, 'S', false);
        // The single-cell map has no T, so the start serves as the target.
        const VectorInt2 t = c.map.size() == 1 && c.map[0] == "S" ? s : Find(c.map, 'T', false);
        const auto path = SearchOn(*grid, s, t);
        // Compares the independent cost with the number written in the table first, so a mistake
        // in a case is told apart from one in the search.
        EXPECT_EQ(CheapestCost(*grid, s, t, false, RectStepCost), c.cost);
        if (c.cost < 0) {
            EXPECT_FALSE(path.has_value());
            continue;
        }
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(CostOfPath(*grid, s, *path, false, RectStepCost), c.cost);
        // The same-cell case gives an empty path, and back() must not be called on it.
        if (!path->empty()) {
            // The cost alone would not notice a path that ends in the wrong cell.
            EXPECT_EQ(grid->GetNode(path->back()), grid->GetNodeAt(t));
        }
    }
}

TEST(AStarSearchTest, AStraightPathListsEveryCellAfterTheStartInOrder) {
    auto grid = MakeRectGrid({"S...T"});
    const auto path = SearchOn(*grid, VectorInt2(0, 0), VectorInt2(4, 0));
    ASSERT_TRUE(path.has_value());
    // The start at x = 0 is left out and the target at x = 4 is included; one cell is one unit in
    // the world.
    const std::vector<engine::Vector3> expected = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    EXPECT_EQ(*path, expected);
}

TEST(AStarSearchTest, InvertedAccessWalksOnlyThroughBlockedCells) {
    // '#' cells are Impassable: the inverted search may use only them, and
    // Always cells are open to both.
    auto grid = MakeRectGrid({"#..", "#..", "###"});
    // The start is made passable for both kinds of search.
    grid->GetNodeAt(VectorInt2(0, 0))->Passability = Node::PassabilityType::Always;
    const auto inverted = SearchOn(*grid, VectorInt2(0, 0), VectorInt2(2, 2), true);
    ASSERT_TRUE(inverted.has_value());
    // The route runs down the blocked left column and along the bottom row: (0,0) to (0,1) costs
    // 10, the diagonal to (1,2) 14 and the step to (2,2) 10, 34 together.
    EXPECT_EQ(CostOfPath(*grid, VectorInt2(0, 0), *inverted, true, RectStepCost), 34);
    // This was the start's only blocked neighbour. As Never it is closed to the inverted search
    // too, and nothing else leads on.
    grid->GetNodeAt(VectorInt2(0, 1))->Passability = Node::PassabilityType::Never;
    EXPECT_FALSE(SearchOn(*grid, VectorInt2(0, 0), VectorInt2(2, 2), true).has_value());
}

struct HexCase {
    const char* name;
    Map map;
    int steps;  // -1: no path
};

TEST(AStarSearchTest, HexagonalGridsOfBothLayoutsGiveTheShortestPath) {
    const std::vector<HexCase> cases = {
        {"one row", {"S...T"}, 4},
        {"open field", {"S....", ".....", ".....", ".....", "....T"}, -2},
        {"around a wall", {"S.....", "####..", "......", "..####", ".....T"}, -2},
        {"cut off", {"S....", "#####", "....T"}, -1},
    };
    // Each map is run on both layouts, which connect the cells in different ways.
    for (const HexLayout layout : {HexLayout::Parallelogram, HexLayout::AlternatingRow}) {
        for (const HexCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (layout == HexLayout::Parallelogram ? " / parallelogram" : " / rows"));
            auto grid = MakeHexGrid(c.map, layout);
            const VectorInt2 s = Find(c.map, 'S', true);
            const VectorInt2 t = Find(c.map, 'T', true);
            // Every step costs 1, so the cost of a path is also its number of steps.
            const auto unit = [](VectorInt2, VectorInt2) { return 1; };
            const int shortest = CheapestCost(*grid, s, t, false, unit);
            // A value of -2 marks a case without a written number; its path is then compared with
            // the independent shortest length alone.
            if (c.steps >= -1) {
                EXPECT_EQ(shortest, c.steps);
            }
            const auto path = SearchOn(*grid, s, t);
            if (shortest < 0) {
                EXPECT_FALSE(path.has_value());
                continue;
            }
            ASSERT_TRUE(path.has_value());
            EXPECT_EQ(CostOfPath(*grid, s, *path, false, unit), shortest);
            // Holds because the start is not listed: a path of 4 steps has 4 entries.
            EXPECT_EQ(static_cast<int>(path->size()), shortest);
        }
    }
}

// Many random obstacle fields: the search's path is always as cheap as the
// cheapest one and it finds one exactly when one exists.
TEST(AStarSearchTest, RandomFieldsMatchAnExhaustiveSearch) {
    // The fixed seed gives the same 60 fields on every run, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        Map map(9, std::string(11, '.'));
        for (std::string& row : map) {
            for (char& cell : row) {
                // Blocks about 30 cells in 100, so that both open and cut-off fields can occur.
                cell = random() % 100 < 30 ? '#' : '.';
            }
        }
        // Written after the random fill, so the two ends cannot be blocked. The target is row 8,
        // column 10, which the rectangular grid below addresses as (10, 8), x first.
        map[0][0] = 'S';
        map[8][10] = 'T';
        SCOPED_TRACE(round);
        {
            auto grid = MakeRectGrid(map);
            const VectorInt2 s(0, 0), t(10, 8);
            const int shortest = CheapestCost(*grid, s, t, false, RectStepCost);
            const auto path = SearchOn(*grid, s, t);
            // Fails both when a path is missed and when one is returned where none exists.
            ASSERT_EQ(path.has_value(), shortest >= 0);
            if (path) {
                EXPECT_EQ(CostOfPath(*grid, s, *path, false, RectStepCost), shortest);
            }
        }
        for (const HexLayout layout : {HexLayout::Parallelogram, HexLayout::AlternatingRow}) {
            auto grid = MakeHexGrid(map, layout);
            // The hexagonal cells are looked up from their letters, not written as fixed
            // coordinates as for the rectangle.
            const VectorInt2 s = Find(map, 'S', true), t = Find(map, 'T', true);
            const auto unit = [](VectorInt2, VectorInt2) { return 1; };
            const int shortest = CheapestCost(*grid, s, t, false, unit);
            const auto path = SearchOn(*grid, s, t);
            ASSERT_EQ(path.has_value(), shortest >= 0);
            if (path) {
                EXPECT_EQ(static_cast<int>(path->size()), shortest);
                EXPECT_EQ(CostOfPath(*grid, s, *path, false, unit), shortest);
            }
        }
    }
}

TEST(AStarSearchTest, ARaisedKillFlagOrAKilledGridGivesNoPath) {
    auto grid = MakeRectGrid({"S...T"});
    // The flag is up before the search begins. The same map gives a path in an earlier test, so
    // the missing result comes from the flag.
    const std::atomic<bool> killed{true};
    EXPECT_FALSE(Search<Node>::PathFromNodes(*grid, VectorInt2(0, 0), VectorInt2(4, 0), false, killed)
                     .has_value());
    // The grid's own kill is tested separately: SearchOn passes a flag that is down, so only the
    // killed grid can stop this search.
    grid->Kill();
    EXPECT_FALSE(SearchOn(*grid, VectorInt2(0, 0), VectorInt2(4, 0)).has_value());
}

}  // namespace
}  // namespace korvel::Commons::Utility::Pathfinding
