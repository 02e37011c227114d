// What the search needs of a grid of nodes on the ground plane: its size,
// the node at a world position or at grid coordinates, the neighbours of a
// node, the step cost between two nodes, and the lock that a search holds for
// its whole run (searches write their state into the grid's nodes).
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "commons/utilities/Math/VectorInt2.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::Utility::Pathfinding {

template <class T>
class IAStarGrid2D {
public:
    virtual ~IAStarGrid2D() = default;

    virtual std::int32_t XSize() const = 0;
    virtual std::int32_t YSize() const = 0;
    virtual std::int32_t Size() const = 0;
    virtual std::optional<Math::VectorInt2> GetGridPosition(engine::Vector3 worldPosition) const = 0;
    // Drops the nodes: afterwards no node is found and Size is 0.
    virtual void Kill() = 0;
    // Null when there is no node there.
    virtual T* GetNode(engine::Vector3 worldPosition) = 0;
    // The node at grid coordinates; null outside the grid or after Kill.
    virtual T* GetNodeAt(Math::VectorInt2 position) = 0;
    virtual std::optional<engine::Vector3> NormalizeWorldPosition(engine::Vector3 worldPosition) = 0;
    virtual engine::Vector3 GetWorldPosition(Math::VectorInt2 p) const = 0;
    virtual void DebugDrawNodePosition(engine::Vector3 worldPosition, float deltaTime) = 0;
    virtual void DebugDrawState(float deltaTime) = 0;
    virtual std::vector<T*> GetAdjacentNodes(const T* current, bool isOverridingPassability) = 0;
    virtual std::int32_t GetDistanceWeight(const T& current, const T& node) const = 0;
    virtual std::int32_t CoordToIndex(Math::VectorInt2 nodePosition) const = 0;

    // Held by every search for its whole run, and by Kill.
    std::mutex& SyncRoot() { return syncRoot_; }

private:
    std::mutex syncRoot_;
};

}  // namespace korvel::Commons::Utility::Pathfinding
