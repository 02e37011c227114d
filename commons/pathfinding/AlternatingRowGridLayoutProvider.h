// Offset hexagonal layout: rows along world z, odd rows (negative ones too)
// shifted half a cell along x, so the grid is a rectangle.
#pragma once

#include "commons/pathfinding/HexGridLayoutBase.h"

namespace korvel::Commons::Utility::Pathfinding {

class AlternatingRowGridLayoutProvider final : public HexGridLayoutBase {
public:
    std::optional<Math::VectorInt2> GetGridPosition(engine::Vector3 worldPosition) const override;
    std::array<Math::VectorInt2, 6> GetAdjacentPosList(std::int32_t x,
                                                       std::int32_t y) const override;
    engine::Vector3 GetWorldPosition(Math::VectorInt2 p) const override;
    engine::Vector2 GetScreenPosition(Math::VectorInt2 p, float sideLength) const override;
    // Offset coordinates are turned into axial ones first: the axial distance
    // applied to offset coordinates miscounts steps that cross rows.
    std::int32_t GetStepDistance(Math::VectorInt2 a, Math::VectorInt2 b) const override;

    // 0 for even rows, 1 for odd ones, negative rows included.
    static std::int32_t RowShift(std::int32_t row) { return row % 2 == 0 ? 0 : 1; }
    // The axial coordinates of an offset cell.
    static Math::VectorInt2 ToAxial(Math::VectorInt2 p) {
        return {p.x - (p.y - RowShift(p.y)) / 2, p.y};
    }
};

}  // namespace korvel::Commons::Utility::Pathfinding
