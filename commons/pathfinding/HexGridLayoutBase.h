// What both hexagonal layouts share: the stored geometry, the centred
// coordinates (cell (0, 0) in the middle of the grid) and the step distance
// of axial coordinates.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "commons/pathfinding/IGridLayoutProvider.h"

namespace korvel::Commons::Utility::Pathfinding {

class HexGridLayoutBase : public IGridLayoutProvider {
public:
    static constexpr float sqr3 = 1.73205f;

    void Setup(engine::Vector3 startingPoint, std::int32_t xsize, std::int32_t ysize,
               float cellHeight, float cellSideLength) override {
        this->startingPoint = startingPoint;
        XSize = xsize;
        YSize = ysize;
        this->cellHeight = cellHeight;
        this->cellSideLength = cellSideLength;
    }

    std::int32_t CoordToIndex(Math::VectorInt2 coord) const override {
        const std::int32_t a = coord.x + XSize / 2;
        const std::int32_t b = coord.y + YSize / 2;
        if (a < 0 || a >= XSize || b < 0 || b >= YSize) {
            return -1;
        }
        return a + XSize * b;
    }

    Math::VectorInt2 IndexToCoord(std::int32_t index) const override {
        return {index % XSize - XSize / 2, index / XSize - YSize / 2};
    }

    // Steps between two cells in axial coordinates: |dq + dr| when the two
    // differences have the same sign (zero counting as positive), else the
    // larger of |dq| and |dr|.
    static std::int32_t AxialDistance(Math::VectorInt2 a, Math::VectorInt2 b) {
        const std::int32_t dx = a.x - b.x;
        const std::int32_t dy = a.y - b.y;
        if ((dx >= 0) == (dy >= 0)) {
            return std::abs(dx + dy);
        }
        return std::max(std::abs(dx), std::abs(dy));
    }

    std::int32_t YSize = 0;
    std::int32_t XSize = 0;

protected:
    // The row pitch along world z.
    float RowPitch() const { return cellHeight + cellSideLength / 2.0f; }

    float cellHeight = 0.0f;
    float cellSideLength = 0.0f;
    engine::Vector3 startingPoint;
};

}  // namespace korvel::Commons::Utility::Pathfinding
