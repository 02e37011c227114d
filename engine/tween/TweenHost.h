// The running engine's tween manager, stepped after the frame's late
// updates with the frame's game and real delta time. An exception from a
// tween is logged.
#pragma once

#include "engine/core/Event.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class Engine;

class TweenHost {
public:
    explicit TweenHost(Engine& engine);
    TweenHost(const TweenHost&) = delete;
    TweenHost& operator=(const TweenHost&) = delete;

    TweenManager& manager() { return manager_; }

private:
    TweenManager manager_;
    Subscription afterLateUpdate_;
};

}  // namespace engine
