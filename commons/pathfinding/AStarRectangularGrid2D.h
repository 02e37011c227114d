// A rectangular grid of square cells on the world's x-z plane, centred on the
// settings' centre, with eight neighbours per cell and octile step costs
// (10 straight, 14 diagonal). Create lays out the nodes and scans for
// obstacles (outside a running engine there is no scene, and every cell
// scans as open); the scan only fills IsPassable, and callers set the nodes'
// passability from it as they see fit.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "commons/pathfinding/IAStarGrid2D.h"
#include "commons/pathfinding/Node.h"
#include "engine/math/Vector2.h"

namespace korvel::Commons::Utility::Pathfinding {

class AStarRectangularGrid2D final : public IAStarGrid2D<Node> {
public:
    struct Settings {
        int obstacleMask = 0;            // physics layers that block a cell
        engine::Vector2 size;            // extent along world x and world z
        engine::Vector3 center;          // x and y give the centre's world x and z
        engine::Vector3 normal{0, 1, 0};
        engine::Vector3 forward{0, 0, 1};
        float cellSize = 1.0f;
        engine::Vector3 obstacleOffset;  // added to a node's position for the scan
    };

    explicit AStarRectangularGrid2D(Settings settings);

    // Throws ArgumentOutOfRangeException naming "settings.cellSize" for a
    // cell size of 0 or less.
    void Create();
    void ScanForObstacles();
    std::vector<bool>& IsPassable() { return isPassable_; }
    const std::vector<bool>& IsPassable() const { return isPassable_; }
    const Settings& GetSettings() const { return settings_; }
    engine::Vector3 Radial() const { return radial_; }

    std::int32_t XSize() const override { return xSize_; }
    std::int32_t YSize() const override { return ySize_; }
    std::int32_t Size() const override { return xSize_ * ySize_; }
    std::optional<Math::VectorInt2> GetGridPosition(engine::Vector3 worldPosition) const override;
    void Kill() override;
    Node* GetNode(engine::Vector3 worldPosition) override;
    Node* GetNodeAt(Math::VectorInt2 position) override;
    std::optional<engine::Vector3> NormalizeWorldPosition(engine::Vector3 worldPosition) override;
    engine::Vector3 GetWorldPosition(Math::VectorInt2 p) const override;
    void DebugDrawNodePosition(engine::Vector3 worldPosition, float deltaTime) override;
    void DebugDrawState(float deltaTime) override;
    std::vector<Node*> GetAdjacentNodes(const Node* current, bool isOverridingPassability) override;
    std::int32_t GetDistanceWeight(const Node& current, const Node& node) const override;
    std::int32_t CoordToIndex(Math::VectorInt2 nodePosition) const override;

private:
    std::vector<std::unique_ptr<Node>> persistantGrid_;
    engine::Vector3 radial_;
    Settings settings_;
    std::vector<bool> isPassable_;
    std::int32_t xSize_ = 0;
    std::int32_t ySize_ = 0;
};

}  // namespace korvel::Commons::Utility::Pathfinding
