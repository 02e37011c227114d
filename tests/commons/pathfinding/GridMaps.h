// Test support: small grids drawn as text ('.' open, '#' blocked for normal
// access, 'S' start, 'T' target, row i of the text being grid row i), and
// independent shortest-path costs to check searches against.
#pragma once

#include <cstdlib>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "commons/pathfinding/AStarHexagonGrid2D.h"
#include "commons/pathfinding/AStarRectangularGrid2D.h"
#include "commons/pathfinding/AlternatingRowGridLayoutProvider.h"
#include "commons/pathfinding/ParalelogramGridLayoutProvider.h"

namespace korvel::Commons::Utility::Pathfinding::testing {

using Math::VectorInt2;
using Map = std::vector<std::string>;

// Picks the layout provider in MakeHexGrid. The map text is read the same way for both; only world
// positions and neighbours differ.
enum class HexLayout { Parallelogram, AlternatingRow };

struct MapCell {
    int col = 0;
    int row = 0;
    char mark = '.';
};

// Walks the text row by row. The grid builders take their width from the first row, so a map needs
// at least one row and rows of equal length; otherwise a mark could name a cell the grid does not
// have.
inline std::vector<MapCell> Cells(const Map& map) {
    std::vector<MapCell> cells;
    for (int row = 0; row < static_cast<int>(map.size()); ++row) {
        for (int col = 0; col < static_cast<int>(map[static_cast<std::size_t>(row)].size()); ++col) {
            cells.push_back({col, row, map[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]});
        }
    }
    return cells;
}

// Any mark but '#' is open, which includes 'S' and 'T'. It never yields Never, the state that
// rectangular nodes have after Create.
inline Node::PassabilityType PassabilityOf(char mark) {
    return mark == '#' ? Node::PassabilityType::Impassable : Node::PassabilityType::Passable;
}

// Grid cell (col, row) lies at world (col, 0, row).
inline std::shared_ptr<AStarRectangularGrid2D> MakeRectGrid(const Map& map) {
    AStarRectangularGrid2D::Settings settings;
    const auto width = static_cast<float>(map.front().size());
    const auto height = static_cast<float>(map.size());
    settings.size = engine::Vector2(width, height);
    // Half the size as centre puts the low corner at zero, and with it cell (0, 0) at the world
    // origin. The second component is the depth and ends up as world z, not y.
    settings.center = engine::Vector3(width / 2.0f, height / 2.0f, 0.0f);
    settings.cellSize = 1.0f;
    auto grid = std::make_shared<AStarRectangularGrid2D>(settings);
    grid->Create();
    for (const MapCell& cell : Cells(map)) {
        // Marks can be applied only after Create has built the nodes. They replace the Never state
        // that would otherwise remain.
        grid->GetNodeAt(VectorInt2(cell.col, cell.row))->Passability = PassabilityOf(cell.mark);
    }
    return grid;
}

// Hexagonal grids count from the middle. Integer division makes a 5-wide map run from -2 to 2 and
// a 4-wide one from -2 to 1, which matches the grid's own IndexToCoord.
inline VectorInt2 HexCoord(const Map& map, int col, int row) {
    return VectorInt2(col - static_cast<int>(map.front().size()) / 2,
                      row - static_cast<int>(map.size()) / 2);
}

inline std::shared_ptr<AStarHexagonGrid2D<Node>> MakeHexGrid(const Map& map, HexLayout layout) {
    typename AStarHexagonGrid2D<Node>::Settings settings;
    settings.size = VectorInt2(static_cast<int>(map.front().size()), static_cast<int>(map.size()));
    std::shared_ptr<IGridLayoutProvider> provider;
    if (layout == HexLayout::Parallelogram) {
        provider = std::make_shared<ParalelogramGridLayoutProvider>();
    } else {
        provider = std::make_shared<AlternatingRowGridLayoutProvider>();
    }
    auto grid = std::make_shared<AStarHexagonGrid2D<Node>>(provider, settings);
    // The grid calls this factory with a cell's world position and coordinates, and takes
    // ownership of the node it returns.
    grid->Create([](engine::Vector3 world, VectorInt2 p) { return std::make_unique<Node>(world, p); });
    for (const MapCell& cell : Cells(map)) {
        grid->GetNodeAt(HexCoord(map, cell.col, cell.row))->Passability = PassabilityOf(cell.mark);
    }
    return grid;
}

// The grid coordinates of the cell marked `mark`.
inline VectorInt2 Find(const Map& map, char mark, bool hex) {
    // The first match in reading order wins, so a mark should occur once. `hex` must agree with
    // the kind of grid searched, since the two number their cells differently.
    for (const MapCell& cell : Cells(map)) {
        if (cell.mark == mark) {
            return hex ? HexCoord(map, cell.col, cell.row) : VectorInt2(cell.col, cell.row);
        }
    }
    // Far outside these small grids, so a missing mark cannot be mistaken for a real cell.
    return VectorInt2(-1000, -1000);
}

// True cost of one step, worked out from the coordinates alone.
inline int RectStepCost(VectorInt2 a, VectorInt2 b) {
    // Holds for neighbouring cells only. Between (0, 0) and (3, 1) it would say 14, while the
    // grid's distance weight is 34.
    return (a.x != b.x && a.y != b.y) ? 14 : 10;
}

// Cheapest cost from start to target by Dijkstra over the grid's own
// neighbour lists, with step costs given by `stepCost`; -1 when unreachable.
template <class T, class StepCost>
int CheapestCost(IAStarGrid2D<T>& grid, VectorInt2 start, VectorInt2 target, bool inverted,
                 StepCost stepCost) {
    std::map<std::pair<int, int>, int> best;
    using Entry = std::pair<int, std::pair<int, int>>;
    // std::greater turns the queue into a min-heap, so the cheapest entry is popped first.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.push({0, {start.x, start.y}});
    best[{start.x, start.y}] = 0;
    while (!open.empty()) {
        const auto [cost, at] = open.top();
        open.pop();
        // The queue cannot lower an entry's cost, so an improved cell is pushed again. If a cell
        // was queued at 42 and then at 40, the 42 entry surfaces later and is dropped here.
        if (cost > best[at]) {
            continue;
        }
        if (at == std::pair{target.x, target.y}) {
            // Step costs must not be negative: only then is the first current entry popped for the
            // target the cheapest. A start equal to the target returns 0, and the start's own
            // passability is not checked.
            return cost;
        }
        T* node = grid.GetNodeAt(VectorInt2(at.first, at.second));
        for (T* next : grid.GetAdjacentNodes(node, false)) {
            if (!next->IsPassable(inverted)) {
                continue;
            }
            const int nextCost = cost + stepCost(node->Position, next->Position);
            const std::pair key{next->Position.x, next->Position.y};
            const auto found = best.find(key);
            // Only a strictly lower cost is queued, so equally cheap routes do not add duplicates.
            if (found == best.end() || nextCost < found->second) {
                best[key] = nextCost;
                open.push({nextCost, key});
            }
        }
    }
    return -1;
}

}  // namespace korvel::Commons::Utility::Pathfinding::testing
