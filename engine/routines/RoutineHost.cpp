// Wiring the routine scheduler into the frame loop.
#include "engine/routines/RoutineHost.h"

#include "engine/core/Engine.h"

namespace engine {

RoutineHost::RoutineHost(Engine& engine) {
    // A routine that throws is reported by the scheduler's own handler, through the log.
    afterUpdate_ = engine.Phase(FramePhase::AfterUpdate).SubscribeScoped([this](Engine& e) {
        scheduler_.Step(e.clock().deltaTime(), e.clock().unscaledDeltaTime());
    });
    endOfFrame_ = engine.Phase(FramePhase::EndOfFrame).SubscribeScoped([this](Engine&) {
        scheduler_.StepEndOfFrame();
    });
}

}  // namespace engine
