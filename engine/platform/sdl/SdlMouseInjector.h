// Puts real mouse events on SDL's event queue: moves the system pointer into
// the window and pushes button presses, exactly as a person's click arrives.
// Used by the window test to click without a person; names no SDL type.
#pragma once

namespace engine {

class SdlWindowPlatform;

class SdlMouseInjector {
public:
    // A left click (press and release) at window pixel (x, y).
    static void Click(SdlWindowPlatform& window, int x, int y);
    static void Press(SdlWindowPlatform& window, int x, int y);
    static void Release(SdlWindowPlatform& window, int x, int y);
    // Moves the pointer to window pixel (x, y) with the left button held, as in a drag.
    static void Drag(SdlWindowPlatform& window, int x, int y);
};

}  // namespace engine
