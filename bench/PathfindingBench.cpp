// Cost of the pathfinding library: one A* search across a 256x256 grid with
// obstacles, and ear-clipping triangulation of a 1,000-vertex polygon.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <random>
#include <vector>

#include "commons/pathfinding/AStarRectangularGrid2D.h"
#include "commons/pathfinding/Scout.h"
#include "commons/pathfinding/Triangulator.h"

namespace {

using korvel::Commons::Utility::Math::VectorInt2;
using korvel::Commons::Utility::Pathfinding::AStarRectangularGrid2D;
using korvel::Commons::Utility::Pathfinding::Node;
using korvel::Commons::Utility::Pathfinding::Scout;

// 256x256 cells: long walls with narrow gaps, so the search must detour,
// and a fifth of the other cells blocked at random; the corners are open.
AStarRectangularGrid2D& ObstacleGrid() {
    static AStarRectangularGrid2D grid = [] {
        AStarRectangularGrid2D::Settings settings;
        settings.size = engine::Vector2(256, 256);
        settings.center = engine::Vector3(128, 128, 0);
        settings.cellSize = 1.0f;
        return AStarRectangularGrid2D(settings);
    }();
    static const bool built = [] {
        grid.Create();
        std::mt19937 random(11);
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                // Rooms 64 cells wide with walls at 32 and 48 past each
                // multiple of 64 and a door in every wall; the doors and
                // the cells before them are kept clear of the scatter.
                const int rx = x % 64;
                const int ry = y % 64;
                const bool vertical = rx == 32 && !(ry >= 20 && ry <= 22);
                const bool horizontal = ry == 48 && !(rx >= 40 && rx <= 48);
                const bool door = (std::abs(rx - 32) <= 1 && ry >= 19 && ry <= 23) ||
                                  (std::abs(ry - 48) <= 1 && rx >= 39 && rx <= 49);
                const bool blocked = vertical || horizontal || (!door && random() % 100 < 20);
                grid.GetNodeAt(VectorInt2(x, y))->Passability =
                    blocked ? Node::PassabilityType::Impassable : Node::PassabilityType::Passable;
            }
        }
        grid.GetNodeAt(VectorInt2(0, 0))->Passability = Node::PassabilityType::Passable;
        grid.GetNodeAt(VectorInt2(255, 255))->Passability = Node::PassabilityType::Passable;
        return true;
    }();
    (void)built;
    return grid;
}

void BM_AStar256x256WithObstacles(benchmark::State& state) {
    AStarRectangularGrid2D& grid = ObstacleGrid();
    const std::atomic<bool> killed{false};
    std::size_t length = 0;
    for (auto _ : state) {
        const auto path = Scout<Node>::PathFromNodes(grid, VectorInt2(0, 0), VectorInt2(255, 255),
                                                     false, killed);
        length = path ? path->size() : 0;
        benchmark::DoNotOptimize(path);
    }
    state.counters["path_cells"] = static_cast<double>(length);
}
BENCHMARK(BM_AStar256x256WithObstacles)->Unit(benchmark::kMillisecond);

// A star-shaped (concave) outline of 1,000 vertices.
void BM_Triangulate1000Vertices(benchmark::State& state) {
    std::vector<engine::Vector2> outline;
    for (int i = 0; i < 1000; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / 1000.0f;
        const float radius = i % 2 == 0 ? 100.0f : 80.0f;
        outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    const korvel::Commons::Utility::Poly::Triangulator triangulator(outline);
    std::size_t triangles = 0;
    for (auto _ : state) {
        const std::vector<std::int32_t> indices = triangulator.Process();
        triangles = indices.size() / 3;
        benchmark::DoNotOptimize(indices);
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_Triangulate1000Vertices)->Unit(benchmark::kMillisecond);

}  // namespace
