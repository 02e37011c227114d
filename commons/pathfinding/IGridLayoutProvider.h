// The geometry of a hexagonal grid: where a cell lies in the world and on the
// screen, which cell holds a world position, how centred coordinates map to
// node indices, which offsets lead to the six neighbours, and how many hex
// steps separate two cells in this layout's coordinates.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "commons/utilities/Math/VectorInt2.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::Utility::Pathfinding {

class IGridLayoutProvider {
public:
    virtual ~IGridLayoutProvider() = default;

    virtual void Setup(engine::Vector3 startingPoint, std::int32_t xsize, std::int32_t ysize,
                       float cellHeight, float cellSideLength) = 0;
    virtual std::optional<Math::VectorInt2> GetGridPosition(engine::Vector3 worldPosition) const = 0;
    // -1 outside the grid.
    virtual std::int32_t CoordToIndex(Math::VectorInt2 coord) const = 0;
    virtual Math::VectorInt2 IndexToCoord(std::int32_t index) const = 0;
    virtual std::array<Math::VectorInt2, 6> GetAdjacentPosList(std::int32_t x,
                                                               std::int32_t y) const = 0;
    virtual engine::Vector3 GetWorldPosition(Math::VectorInt2 p) const = 0;
    virtual engine::Vector2 GetScreenPosition(Math::VectorInt2 p, float sideLength) const = 0;
    // The number of single steps between two cells.
    virtual std::int32_t GetStepDistance(Math::VectorInt2 a, Math::VectorInt2 b) const = 0;
};

}  // namespace korvel::Commons::Utility::Pathfinding
