// Plugs the UI into the engine's frame, as an engine service: canvases are
// fitted to the current screen and laid out before the event system
// hit-tests them in the input phase, and each frame's picture is built from
// the scene's sprites and texts and the canvases and put in painting order.
// The app asks for it right after making the engine; the first canvas asks
// for it too, so UI is drawn in any engine that has some.
#pragma once

#include "engine/core/Event.h"

namespace engine {

class Engine;

class UiModule {
public:
    // Made by Engine::Service<UiModule>(); asked for before the event system,
    // its layout runs before the pointer handling of the same phase.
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
