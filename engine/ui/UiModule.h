// Plugs the UI into the engine's frame: pointer events are routed to UI
// objects in the input phase, and each frame's picture is built from the
// scene's sprites and the canvases (laid out for the current screen size)
// and put in painting order.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/UiPointerInput.h"

namespace engine {

class Engine;

class UiModule {
public:
    explicit UiModule(Engine& engine);
    UiModule(const UiModule&) = delete;
    UiModule& operator=(const UiModule&) = delete;

    UiPointerInput& pointer() { return pointer_; }

private:
    void OnInput(Engine& engine);
    void OnBuildFrame(Engine& engine);

    UiPointerInput pointer_;
    Subscription input_;
    Subscription build_;
};

}  // namespace engine
