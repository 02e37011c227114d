// A hexagonal grid over a layout provider: the grid keeps the nodes and the
// search interface, the provider answers every question of geometry. Cells
// use centred coordinates, (0, 0) lying at the starting point; nodes come
// from a caller's factory, so T may be any type derived from Node.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/pathfinding/IAStarGrid2D.h"
#include "commons/pathfinding/IGridLayoutProvider.h"
#include "commons/pathfinding/Node.h"
#include "engine/math/Vector2.h"

namespace korvel::Commons::Utility::Pathfinding {

// Stores the nodes in a flat list by index and leaves the mapping between index, cell and world
// position to the layout. The constructor checks the settings and sets the layout up; Create then
// fills the list through the factory, and until then GetNodeAt finds nothing. World lookups go
// from position to cell, from cell to index and from there to the list. Kill drops nodes and
// layout, so GetWorldPosition, GetScreenPosition and IndexToCoord, which use the layout directly,
// may be called only before it.
template <class T>
class AStarHexagonGrid2D final : public IAStarGrid2D<T> {
public:
    struct Settings {
        enum class Type : std::int32_t { Parallelogram = 0, Rectilinear = 1 };

        Math::VectorInt2 size{10, 10};
        engine::Vector3 startingPoint;
        float cellSideLength = 1.0f;
        // Not read by the grid: the layout passed in decides.
        Type coordinatesType = Type::Rectilinear;
    };
    using Factory = std::function<std::unique_ptr<T>(engine::Vector3, Math::VectorInt2)>;

    static constexpr float sqr3 = 1.73205f;

    // Throws ArgumentOutOfRangeException naming "settings" for a side length
    // of 0 or less.
    AStarHexagonGrid2D(std::shared_ptr<IGridLayoutProvider> layout, const Settings& settings)
        : layout_(std::move(layout)) {
        // Written as a negated comparison so that NaN, for which every greater-than test is false,
        // is rejected too.
        if (!(settings.cellSideLength > 0.0f)) {
            throw ArgumentOutOfRangeException(
                "Cell side length should be a positive non zero value!", "settings");
        }
        // A size of 0 passes and gives an empty grid.
        if (settings.size.x < 0 || settings.size.y < 0) {
            throw ArgumentOutOfRangeException("Grid size may not be negative", "settings.size");
        }
        if (!layout_) {
            throw std::invalid_argument("layout: a hexagonal grid needs a layout provider");
        }
        // A side length of 2 gives about 1.73, the distance from the centre of a regular hexagon
        // to one of its sides.
        cellHeight_ = settings.cellSideLength * sqr3 * 0.5f;
        xSize_ = settings.size.x;
        ySize_ = settings.size.y;
        // Must come before the grid asks the layout for a position, as Create does for each node.
        layout_->Setup(settings.startingPoint, xSize_, ySize_, cellHeight_,
                       settings.cellSideLength);
    }

    // Replaces the nodes of an earlier call, so node pointers handed out before become invalid.
    void Create(const Factory& factoryCallback) {
        nodes_.clear();
        nodes_.reserve(static_cast<std::size_t>(Size()));
        for (std::int32_t i = 0; i < Size(); ++i) {
            // The node of index i lands at place i in the list, and GetNodeAt uses CoordToIndex's
            // result directly as that place. This needs the layout's two conversions to undo each
            // other.
            const Math::VectorInt2 k = layout_->IndexToCoord(i);
            nodes_.push_back(factoryCallback(layout_->GetWorldPosition(k), k));
        }
    }

    // Gives out the list itself. Adding, removing or reordering entries would break the match
    // between index and cell.
    std::vector<std::unique_ptr<T>>& Nodes() { return nodes_; }
    float CellHeight() const { return cellHeight_; }

    std::int32_t XSize() const override { return xSize_; }
    std::int32_t YSize() const override { return ySize_; }
    std::int32_t Size() const override { return xSize_ * ySize_; }

    std::optional<Math::VectorInt2> GetGridPosition(engine::Vector3 worldPosition) const override {
        return layout_ ? layout_->GetGridPosition(worldPosition) : std::nullopt;
    }

    void Kill() override {
        // The lookups of this class do not take this lock themselves, so a caller on another
        // thread has to hold SyncRoot while it works with nodes.
        const std::lock_guard lock(this->SyncRoot());
        nodes_.clear();
        layout_.reset();
        // With both counts at 0, Size() is 0 as well, so a later Create makes no nodes and never
        // reaches for the dropped layout.
        xSize_ = 0;
        ySize_ = 0;
    }

    // Throws std::logic_error when the layout finds no cell.
    T* GetNode(engine::Vector3 worldPosition) override {
        const std::optional<Math::VectorInt2> p = GetGridPosition(worldPosition);
        // Also reached after Kill, since GetGridPosition gives no cell without a layout.
        if (!p) {
            throw std::logic_error("World position is not inside the grid.");
        }
        return GetNodeAt(*p);
    }

    T* GetNodeAt(Math::VectorInt2 position) override {
        if (!layout_) {
            return nullptr;
        }
        const std::int32_t index = layout_->CoordToIndex(position);
        // Turns an index outside the list into null, which also covers calls made before Create,
        // while the list is empty.
        if (index < 0 || index >= static_cast<std::int32_t>(nodes_.size())) {
            return nullptr;
        }
        return nodes_[static_cast<std::size_t>(index)].get();
    }

    std::optional<engine::Vector3> NormalizeWorldPosition(engine::Vector3 worldPosition) override {
        const std::optional<Math::VectorInt2> p = GetGridPosition(worldPosition);
        if (!p) {
            throw std::logic_error("World position is not inside the grid.");
        }
        // A cell was found, so the layout is still set and needs no second check. Points that fall
        // in the same cell all give the same position.
        return layout_->GetWorldPosition(*p);
    }

    engine::Vector3 GetWorldPosition(Math::VectorInt2 p) const override {
        return layout_->GetWorldPosition(p);
    }
    engine::Vector2 GetScreenPosition(Math::VectorInt2 p, float sideLength) const {
        return layout_->GetScreenPosition(p, sideLength);
    }
    Math::VectorInt2 IndexToCoord(std::int32_t index) const { return layout_->IndexToCoord(index); }
    std::int32_t CoordToIndex(Math::VectorInt2 nodePosition) const override {
        return layout_ ? layout_->CoordToIndex(nodePosition) : -1;
    }

    void DebugDrawNodePosition(engine::Vector3, float) override {
        throw std::logic_error("Debug drawing of a hexagonal grid is not implemented");
    }
    void DebugDrawState(float) override {
        throw std::logic_error("Debug drawing of a hexagonal grid is not implemented");
    }

    // The six neighbours in the layout's order, without cells outside the
    // grid and, unless overridden, without Never cells.
    std::vector<T*> GetAdjacentNodes(const T* current, bool passabilityOverride) override {
        std::vector<T*> neighbours;
        if (current == nullptr || !layout_) {
            return neighbours;
        }
        neighbours.reserve(6);
        // The layout answers with offsets, not positions. It is asked for each cell anew because
        // in a hexagonal layout they may depend on the row or column: for cell (2, 3), an offset
        // of (1, 0) means cell (3, 3).
        for (const Math::VectorInt2 offset :
             layout_->GetAdjacentPosList(current->Position.x, current->Position.y)) {
            T* node = GetNodeAt(current->Position + offset);
            if (node == nullptr) {
                continue;
            }
            // Only Never is filtered out; a node with another passability value stays in the
            // result for the caller to judge.
            if (!passabilityOverride && node->Passability == Node::PassabilityType::Never) {
                continue;
            }
            neighbours.push_back(node);
        }
        return neighbours;
    }

    // Hex steps between the two cells, as the layout counts them.
    std::int32_t GetDistanceWeight(const T& a, const T& b) const override {
        return layout_ ? layout_->GetStepDistance(a.Position, b.Position) : 0;
    }

private:
    float cellHeight_ = 0.0f;
    std::shared_ptr<IGridLayoutProvider> layout_;
    std::vector<std::unique_ptr<T>> nodes_;
    std::int32_t xSize_ = 0;
    std::int32_t ySize_ = 0;
};

}  // namespace korvel::Commons::Utility::Pathfinding
