// Geometry of the two hexagonal layouts.
#include "commons/pathfinding/AlternatingRowGridLayoutProvider.h"
#include "commons/pathfinding/ParalelogramGridLayoutProvider.h"
#include "engine/math/Mathf.h"

namespace korvel::Commons::Utility::Pathfinding {

using Math::VectorInt2;

namespace {
// Settles fractional cell coordinates for both layouts; a position halfway between two cells is
// left to RoundHalfEven's tie rule.
std::int32_t Round(double v) {
    return static_cast<std::int32_t>(engine::Mathf::RoundHalfEven(v));
}
}  // namespace

std::optional<VectorInt2> ParalelogramGridLayoutProvider::GetGridPosition(
    engine::Vector3 w) const {
    // The row has to be known first, because it decides how far the columns are shifted. With
    // cellHeight 1, side length 2 and a start at the origin, the pitch is 2, so (4, 0, 4) gives r
    // = 2 and q = (4 - 2) / 2 = 1. Setup must have run, or both divisors are 0.
    const std::int32_t r = Round((w.z - startingPoint.z) / RowPitch());
    const std::int32_t q =
        Round((w.x - startingPoint.x - cellHeight * static_cast<float>(r)) / (2.0f * cellHeight));
    // The result is not checked against the grid size; CoordToIndex answers -1 for cells outside.
    return VectorInt2(q, r);
}

std::array<VectorInt2, 6> ParalelogramGridLayoutProvider::GetAdjacentPosList(std::int32_t,
                                                                             std::int32_t) const {
    // These are offsets to add to a cell, the same for every cell in axial coordinates. (1, 1) is
    // absent because it is two steps away.
    return {VectorInt2(0, -1), VectorInt2(1, -1), VectorInt2(-1, 1),
            VectorInt2(0, 1),  VectorInt2(-1, 0), VectorInt2(1, 0)};
}

engine::Vector3 ParalelogramGridLayoutProvider::GetWorldPosition(VectorInt2 p) const {
    const auto q = static_cast<float>(p.x);
    const auto r = static_cast<float>(p.y);
    return {startingPoint.x + cellHeight * r + 2.0f * cellHeight * q, startingPoint.y,
            startingPoint.z + RowPitch() * r};
}

engine::Vector2 ParalelogramGridLayoutProvider::GetScreenPosition(VectorInt2 p,
                                                                  float sideLength) const {
    // Half the width of a hexagon with this side length. Screen positions ignore startingPoint and
    // the stored cell sizes.
    const float a = sideLength * 0.5f * sqr3;
    const auto q = static_cast<float>(p.x);
    const auto r = static_cast<float>(p.y);
    return {a * r + 2.0f * a * q, 1.5f * sideLength * r};
}

std::optional<VectorInt2> AlternatingRowGridLayoutProvider::GetGridPosition(
    engine::Vector3 w) const {
    const std::int32_t r = Round((w.z - startingPoint.z) / RowPitch());
    // The shift depends only on the row's parity: with cellHeight 1 and pitch 2 from the origin,
    // (3, 0, -2) lies in row -1, shifted by 1, so q = (3 - 1) / 2 = 1.
    const std::int32_t q =
        Round((w.x - startingPoint.x - cellHeight * static_cast<float>(RowShift(r))) /
              (2.0f * cellHeight));
    return VectorInt2(q, r);
}

std::array<VectorInt2, 6> AlternatingRowGridLayoutProvider::GetAdjacentPosList(
    std::int32_t, std::int32_t y) const {
    // Parity decides which columns touch in the rows above and below: x - 1 and x from an even
    // row, x and x + 1 from an odd one.
    const std::int32_t o = RowShift(y);
    return {VectorInt2(o - 1, 1), VectorInt2(o, 1),      VectorInt2(-1, 0),
            VectorInt2(1, 0),     VectorInt2(o - 1, -1), VectorInt2(o, -1)};
}

engine::Vector3 AlternatingRowGridLayoutProvider::GetWorldPosition(VectorInt2 p) const {
    return {2.0f * cellHeight * static_cast<float>(p.x) +
                cellHeight * static_cast<float>(RowShift(p.y)) + startingPoint.x,
            startingPoint.y, RowPitch() * static_cast<float>(p.y) + startingPoint.z};
}

engine::Vector2 AlternatingRowGridLayoutProvider::GetScreenPosition(VectorInt2 p,
                                                                    float sideLength) const {
    // Unlike the parallelogram layout, y is negated here, so higher rows get smaller screen y.
    const float a = sideLength * 0.5f * sqr3;
    return {a * static_cast<float>(RowShift(p.y)) + 2.0f * a * static_cast<float>(p.x),
            -1.5f * sideLength * static_cast<float>(p.y)};
}

std::int32_t AlternatingRowGridLayoutProvider::GetStepDistance(VectorInt2 a, VectorInt2 b) const {
    // From (0, 0) to (1, 2) the axial target is (0, 2), giving 2 steps; the raw offsets would give
    // 3.
    return AxialDistance(ToAxial(a), ToAxial(b));
}

}  // namespace korvel::Commons::Utility::Pathfinding
