// One cell of a search grid: where it is, whether a search may enter it, and
// the search state (costs, route predecessor, heap slot) that the last search
// left in it. A grid serves one search at a time, since searches write here.
#pragma once

#include <cstdint>

#include "commons/utilities/Math/VectorInt2.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::Utility::Pathfinding {

class Node {
public:
    // A normal search enters Passable and Always cells, an inverted one
    // Impassable and Always cells; Never is never entered.
    enum class PassabilityType : std::int32_t { Passable = 0, Impassable = 1, Always = 2, Never = 3 };

    Node(engine::Vector3 worldPosition, Math::VectorInt2 position)
        : Position(position), WorldPosition(worldPosition) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::int32_t FCost() const { return GCost + HCost; }

    // Greater is the better candidate: lower F cost, then lower H cost.
    int CompareTo(const Node& other) const {
        if (FCost() != other.FCost()) {
            return FCost() < other.FCost() ? 1 : -1;
        }
        if (HCost != other.HCost) {
            return HCost < other.HCost ? 1 : -1;
        }
        return 0;
    }

    // Whether a search with the given access may enter this cell.
    bool IsPassable(bool isAccessInverted) const {
        switch (Passability) {
            case PassabilityType::Always:
                return true;
            case PassabilityType::Passable:
                return !isAccessInverted;
            case PassabilityType::Impassable:
                return isAccessInverted;
            case PassabilityType::Never:
                break;
        }
        return false;
    }

    PassabilityType Passability = PassabilityType::Never;
    Math::VectorInt2 Position;
    std::int32_t GCost = 0;
    std::int32_t HCost = 0;
    Node* Parent = nullptr;
    engine::Vector3 WorldPosition;
    std::int32_t Index = -1;
};

}  // namespace korvel::Commons::Utility::Pathfinding
