// Plugs the UI into the engine's frame: canvases are fitted to the current
// screen and laid out before the event system hit-tests them in the input
// phase, and each frame's picture is built from the scene's sprites and the
// canvases and put in painting order.
#pragma once

#include "engine/core/Event.h"

namespace engine {

class Engine;

class UiModule {
public:
    // Create it right after the engine, so its layout runs before the
    // event system's pointer handling in the same phase.
    explicit UiModule(Engine& engine);
    UiModule(const UiModule&) = delete;
    UiModule& operator=(const UiModule&) = delete;

private:
    void OnInput(Engine& engine);
    void OnBuildFrame(Engine& engine);

    Subscription input_;
    Subscription build_;
};

}  // namespace engine
