// Arranging children in a row or a column: the arithmetic behind horizontal
// and vertical layout groups. Container space here has its origin at the
// container's top-left corner with y pointing down, the way rows read.
#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// Where children sit when they do not fill the container.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct LayoutPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// One child's sizes along both axes (x = width, y = height). `current` is its
// size as it stands, used on an axis the group does not control.
struct LayoutChildSizes {
    Vector2 min;
    Vector2 preferred;
    Vector2 flexible;
    Vector2 current;
};

struct LinearLayoutSettings {
    bool vertical = false;
    LayoutPadding padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool controlWidth = true;
    bool controlHeight = true;
    bool forceExpandWidth = true;
    bool forceExpandHeight = true;
    bool reverseArrangement = false;
};

class LinearLayout {
public:
    // One rectangle per child, in child order, in container space.
    static std::vector<Rect> Arrange(Vector2 containerSize, const LinearLayoutSettings& settings,
                                     const std::vector<LayoutChildSizes>& children);
    // The container size the children ask for (padding included).
    static Vector2 Preferred(const LinearLayoutSettings& settings,
                             const std::vector<LayoutChildSizes>& children);
};

}  // namespace engine
