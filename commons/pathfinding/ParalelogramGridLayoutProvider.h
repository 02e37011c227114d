// Axial hexagonal layout: rows along world z, each row shifted half a cell
// further along x, so the grid is a parallelogram.
#pragma once

#include "commons/pathfinding/HexGridLayoutBase.h"

namespace korvel::Commons::Utility::Pathfinding {

class ParalelogramGridLayoutProvider final : public HexGridLayoutBase {
public:
    std::optional<Math::VectorInt2> GetGridPosition(engine::Vector3 worldPosition) const override;
    std::array<Math::VectorInt2, 6> GetAdjacentPosList(std::int32_t x,
                                                       std::int32_t y) const override;
    engine::Vector3 GetWorldPosition(Math::VectorInt2 p) const override;
    engine::Vector2 GetScreenPosition(Math::VectorInt2 p, float sideLength) const override;
    std::int32_t GetStepDistance(Math::VectorInt2 a, Math::VectorInt2 b) const override {
        return AxialDistance(a, b);
    }
};

}  // namespace korvel::Commons::Utility::Pathfinding
