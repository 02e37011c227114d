// Layout, obstacle scan, look-ups and neighbours of the rectangular grid.
#include "commons/pathfinding/AStarRectangularGrid2D.h"

#include <algorithm>
#include <cstdlib>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/utilities/Debug/DebugDraw.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

namespace korvel::Commons::Utility::Pathfinding {

using Math::VectorInt2;

// Builds a flat list of nodes, row by row around a centre, and answers cell, neighbour and
// distance questions by arithmetic on it. The constructor only prepares directions; Create works
// out the cell counts, makes the nodes and runs ScanForObstacles, which keeps a flag per node in a
// second list with the same indexes. World lookups pass through GetGridPosition, which pulls
// outside points to the border, and then GetNodeAt. Kill empties both lists and the counts, after
// which lookups find nothing until Create runs again.
AStarRectangularGrid2D::AStarRectangularGrid2D(Settings settings) : settings_(settings) {
    settings_.normal = settings_.normal.normalized();
    settings_.forward = settings_.forward.normalized();
    // Perpendicular to both directions. Its length is 1 only if they are at right angles, which is
    // also why both are normalised first.
    radial_ = engine::Vector3::Cross(settings_.forward, settings_.normal);
}

void AStarRectangularGrid2D::Create() {
    // Has to come before the divisions below. The constructor does not check the size, so a bad
    // one shows up only here.
    if (!(settings_.cellSize > 0.0f)) {
        throw ArgumentOutOfRangeException("Cell size should be a positive non zero value!",
                                          "settings.cellSize");
    }
    const double cell = settings_.cellSize;
    // Rounds to the nearest count, halves going to the even one: size 10 with cell size 4 is 2.5
    // and gives 2 cells, so the grid covers 8 units.
    xSize_ = static_cast<std::int32_t>(engine::Mathf::RoundHalfEven(settings_.size.x / cell));
    ySize_ = static_cast<std::int32_t>(engine::Mathf::RoundHalfEven(settings_.size.y / cell));
    // A negative size gives an empty grid. Without this, two negative counts would multiply into a
    // positive Size().
    xSize_ = std::max(xSize_, 0);
    ySize_ = std::max(ySize_, 0);
    persistantGrid_.clear();
    persistantGrid_.reserve(static_cast<std::size_t>(Size()));
    for (std::int32_t i = 0; i < Size(); ++i) {
        // The index runs along x first: with 4 columns, i = 6 is cell (2, 1), and CoordToIndex
        // gives 1 * 4 + 2 = 6 back.
        const VectorInt2 p(i % xSize_, i / xSize_);
        auto node = std::make_unique<Node>(GetWorldPosition(p), p);
        persistantGrid_.push_back(std::move(node));
    }
    ScanForObstacles();
}

void AStarRectangularGrid2D::ScanForObstacles() {
    // Without a running engine there is no scene, hence nothing in the way.
    isPassable_.assign(persistantGrid_.size(), true);
    if (engine::Engine::Current() == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < persistantGrid_.size(); ++i) {
        const engine::Vector3 at = persistantGrid_[i]->WorldPosition + settings_.obstacleOffset;
        // The flag is the inverse of the check: a hit within cellSize of the shifted node position
        // marks the cell as blocked.
        isPassable_[i] = !engine::Physics::CheckSphere(at, settings_.cellSize, settings_.obstacleMask);
    }
}

std::optional<VectorInt2> AStarRectangularGrid2D::GetGridPosition(
    engine::Vector3 worldPosition) const {
    // An empty grid has no cell to return, and its extent of 0 would be the divisor below.
    if (Size() == 0) {
        return std::nullopt;
    }
    const float cell = settings_.cellSize;
    // Turns a coordinate into a fraction of the extent, held within 0 to 1, and then into a cell.
    // With cell size 1, centre 0 and 10 cells, world 2.2 gives 7.2 / 10 = 0.72, so f is 7.2 and
    // the cell is 7, whose node lies at 2.
    const auto axis = [cell](float world, float centre, std::int32_t count) {
        const float extent = cell * static_cast<float>(count);
        const float f =
            engine::Mathf::Clamp01((world - centre + extent / 2.0f) / extent) *
            static_cast<float>(count);
        const auto rounded = static_cast<std::int32_t>(engine::Mathf::RoundHalfEven(f));
        // Near the upper edge the rounding can reach count, one past the last cell: with 10 cells,
        // 9.6 rounds to 10 and becomes 9.
        return std::min(rounded, count - 1);
    };
    // Cell y runs along world z, so center.y is a z coordinate.
    return VectorInt2(axis(worldPosition.x, settings_.center.x, xSize_),
                      axis(worldPosition.z, settings_.center.y, ySize_));
}

void AStarRectangularGrid2D::Kill() {
    // Taken before the nodes are freed, so code that holds SyncRoot keeps its node pointers valid
    // until it lets go.
    const std::lock_guard lock(SyncRoot());
    persistantGrid_.clear();
    isPassable_.clear();
    settings_ = Settings{};
    xSize_ = 0;
    ySize_ = 0;
}

Node* AStarRectangularGrid2D::GetNode(engine::Vector3 worldPosition) {
    const std::optional<VectorInt2> p = GetGridPosition(worldPosition);
    return p ? GetNodeAt(*p) : nullptr;
}

Node* AStarRectangularGrid2D::GetNodeAt(VectorInt2 position) {
    // Both axes are checked before the index is formed: in a grid 4 wide, x = 4 would otherwise
    // land on the first cell of the next row.
    if (position.x < 0 || position.x >= xSize_ || position.y < 0 || position.y >= ySize_) {
        return nullptr;
    }
    return persistantGrid_[static_cast<std::size_t>(CoordToIndex(position))].get();
}

std::optional<engine::Vector3> AStarRectangularGrid2D::NormalizeWorldPosition(
    engine::Vector3 worldPosition) {
    const Node* node = GetNode(worldPosition);
    if (node == nullptr) {
        return std::nullopt;
    }
    return node->WorldPosition;
}

engine::Vector3 AStarRectangularGrid2D::GetWorldPosition(VectorInt2 p) const {
    const float cell = settings_.cellSize;
    // Cell (0, 0) lies half the extent below the centre. With centre 0, cell size 2 and 5 columns,
    // column 0 is at -5 and column 4 at 3. Create must have set the counts first.
    return {settings_.center.x + cell * static_cast<float>(p.x) -
                cell * static_cast<float>(xSize_) / 2.0f,
            0.0f,
            settings_.center.y + cell * static_cast<float>(p.y) -
                cell * static_cast<float>(ySize_) / 2.0f};
}

void AStarRectangularGrid2D::DebugDrawNodePosition(engine::Vector3 worldPosition,
                                                   float deltaTime) {
    const Node* node = GetNode(worldPosition);
    if (node == nullptr) {
        return;
    }
    const float half = settings_.cellSize / 2.0f;
    const engine::Vector3 d(half, 0.0f, half);
    Debug::DebugDraw::DrawRectangle(node->WorldPosition - d, node->WorldPosition + d,
                                    engine::Vector3::up(), engine::Color::red(), deltaTime);
}

void AStarRectangularGrid2D::DebugDrawState(float deltaTime) {
    if (persistantGrid_.empty()) {
        return;
    }
    // Half a cell along world x and z: the nodes lie on that grid whatever
    // the settings' forward and normal say.
    const float half = settings_.cellSize / 2.0f;
    const engine::Vector3 d(half, 0.0f, half);
    // The first and last nodes are opposite corners, so moving each outward by half a cell
    // encloses the rectangles of all cells.
    Debug::DebugDraw::DrawRectangle(persistantGrid_.front()->WorldPosition - d,
                                    persistantGrid_.back()->WorldPosition + d, settings_.normal,
                                    engine::Color::green(), deltaTime);
    for (std::size_t i = 0; i < persistantGrid_.size(); ++i) {
        const engine::Vector3 at = persistantGrid_[i]->WorldPosition;
        const bool passable = i < isPassable_.size() && isPassable_[i];
        Debug::DebugDraw::DrawRectangle(at - d, at + d, settings_.normal,
                                        passable ? engine::Color::green() : engine::Color::red(),
                                        deltaTime);
    }
}

std::vector<Node*> AStarRectangularGrid2D::GetAdjacentNodes(const Node* current,
                                                            bool /*isOverridingPassability*/) {
    std::vector<Node*> neighbours;
    if (current == nullptr) {
        return neighbours;
    }
    neighbours.reserve(8);
    // Walks the 3 by 3 block around the cell. GetNodeAt gives null outside the grid, so in a grid
    // of at least 2 by 2 a corner cell has three neighbours. Passability is not tested, which
    // leaves that to the caller.
    for (std::int32_t dx = -1; dx <= 1; ++dx) {
        for (std::int32_t dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) {
                continue;
            }
            if (Node* node = GetNodeAt(current->Position + VectorInt2(dx, dy))) {
                neighbours.push_back(node);
            }
        }
    }
    return neighbours;
}

std::int32_t AStarRectangularGrid2D::GetDistanceWeight(const Node& current,
                                                       const Node& node) const {
    const std::int32_t dx = std::abs(current.Position.x - node.Position.x);
    const std::int32_t dy = std::abs(current.Position.y - node.Position.y);
    const std::int32_t lo = std::min(dx, dy);
    const std::int32_t hi = std::max(dx, dy);
    // A straight step costs 10 and a diagonal one 14, about ten times the root of two, which keeps
    // the weights whole. For dx = 3 and dy = 1 that is one diagonal and two straight steps: 14 +
    // 20 = 34.
    return 14 * lo + 10 * (hi - lo);
}

std::int32_t AStarRectangularGrid2D::CoordToIndex(VectorInt2 nodePosition) const {
    // Does not check the range; the caller must do that first, as GetNodeAt does.
    return nodePosition.y * xSize_ + nodePosition.x;
}

}  // namespace korvel::Commons::Utility::Pathfinding
