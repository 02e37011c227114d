// Polled pointer state for game code that asks rather than listens: which
// mouse buttons are held, went down or came up this frame, and where the
// pointer is (pixels, origin at the bottom-left, y up). The desktop has a
// mouse and no touch screen, so there are never any touches.
#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static bool touchSupported() { return false; }
    static int touchCount() { return 0; }
    // Throws std::out_of_range: there are no touches to read.
    static Touch GetTouch(int index);
};

}  // namespace engine
