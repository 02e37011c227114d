// Screen size from the platform.
#include "engine/core/Screen.h"

#include "engine/core/Engine.h"

namespace engine {

// Both getters ask the current engine's platform on each call and cache nothing, falling back to
// fixed sizes without an engine.
int Screen::width() {
    Engine* engine = Engine::Current();
    return engine != nullptr ? engine->platform().ScreenWidth() : 720;
}

int Screen::height() {
    Engine* engine = Engine::Current();
    return engine != nullptr ? engine->platform().ScreenHeight() : 1280;
}

}  // namespace engine
