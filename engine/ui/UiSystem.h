// The per-frame work of the UI as a whole: fit every root canvas to the
// screen, let layout groups arrange their children, and then walk the canvases
// in painting order, either to add their drawing to the frame or to find what
// a screen point hits. Screen points here are pixels with the origin at the
// bottom-left and y up, which is the space screen-space canvases live in.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiDrawState.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct UiEntry {
    Graphic* graphic = nullptr;
    UiDrawState state;
    Rect screenRect;  // y up
    std::optional<Rect> screenClip;
    bool raycastable = false;  // a raycast target on a raycast canvas, groups letting it through
};

struct UiRaycastHit {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int depth = 0;  // 0 is the topmost hit
};

class UiSystem {
public:
    // Scales and sizes root canvases, arranges layout groups top-down and
    // re-places every rect.
    static void Layout(Vector2 screenSize);
    // Every visible graphic, in painting order.
    static std::vector<UiEntry> Collect(Vector2 screenSize);
    static void AppendDraw(DrawList& list, Vector2 screenSize);
    // Graphics under the point, topmost first.
    static std::vector<UiRaycastHit> Raycast(Vector2 screenPoint, Vector2 screenSize);
    // The sort key root canvases of this kind paint with.
    static DrawSortKey KeyOf(const Canvas& canvas);
};

}  // namespace engine
