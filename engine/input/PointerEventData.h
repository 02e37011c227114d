// What a pointer press, drag or release tells the object it reaches.
// Positions are screen pixels with the origin at the bottom-left and y up.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/RaycastResult.h"
#include "engine/math/Vector2.h"

namespace engine {

struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;   // since the previous event of this press
    // A wheel's turn for OnScroll: y > 0 away from the player, in notches.
    Vector2 scrollDelta;
    int button = 0;  // 0 primary, 1 secondary, 2 middle
    // -1 for the primary mouse button (-2, -3 for the others); touches count
    // from 0 for the first finger.
    int pointerId = -1;
    bool dragging = false;
    // Still a click if released over the object that took the press.
    bool eligibleForClick = false;
    int clickCount = 0;

    // The object that took the press: the nearest one handling pointer down,
    // else the nearest one handling clicks.
    Handle<GameObject> pointerPress;
    // The object the press landed on, handler or not.
    Handle<GameObject> rawPointerPress;
    // The object receiving the drag events.
    Handle<GameObject> pointerDrag;
    // What is under the pointer now, and what was under it at the press.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
};

}  // namespace engine
