// The size of the screen the game is shown on, in pixels, read from the
// running engine's platform (720x1280 when no engine is running).
#pragma once

namespace engine {

class Screen {
public:
    static int width();
    static int height();
};

}  // namespace engine
