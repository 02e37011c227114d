// The arithmetic of rect transforms, kept free of objects so it can be
// reasoned about alone: where a child's rectangle lands inside its parent's
// rectangle given its anchors, pivot, size delta and anchored position, and
// the offsets view of the same numbers. Local spaces have y pointing up and
// their origin at the pivot.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

struct RectLayoutInput {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};
};

struct RectLayoutResult {
    Rect localRect;         // in the child's own space: (-pivot * size, size)
    Vector2 pivotInParent;  // the child's local position in the parent's space
};

class RectLayout {
public:
    static RectLayoutResult Compute(const Rect& parentRect, const RectLayoutInput& input);

    // Lower-left corner relative to the lower-left anchor, and upper-right
    // corner relative to the upper-right anchor.
    static Vector2 OffsetMin(const RectLayoutInput& input);
    static Vector2 OffsetMax(const RectLayoutInput& input);
    static void SetOffsetMin(RectLayoutInput& input, Vector2 value);
    static void SetOffsetMax(RectLayoutInput& input, Vector2 value);
};

}  // namespace engine
