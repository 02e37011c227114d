// Wiring the tween manager into the frame loop.
#include "engine/tween/TweenHost.h"

#include "engine/core/Engine.h"

namespace engine {

TweenHost::TweenHost(Engine& engine) {
    // A tween that throws is reported by the manager's own handler, through the log.
    afterLateUpdate_ = engine.Phase(FramePhase::AfterLateUpdate).SubscribeScoped([this](Engine& e) {
        manager_.Step(e.clock().deltaTime(), e.clock().unscaledDeltaTime());
    });
}

}  // namespace engine
