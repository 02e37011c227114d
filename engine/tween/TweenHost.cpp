// Wiring the tween manager into the frame loop.
#include "engine/tween/TweenHost.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Demangle.h"
#include "engine/core/Engine.h"

namespace engine {

TweenHost::TweenHost(Engine& engine) {
    manager_.SetErrorHandler([](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Debug::Write(LogType::Exception,
                         "A tween threw " + DemangledTypeName(typeid(e)) + ": " + e.what(),
                         "Tween");
        } catch (...) {
            Debug::Write(LogType::Exception, "A tween threw an unknown exception", "Tween");
        }
    });
    afterLateUpdate_ = engine.Phase(FramePhase::AfterLateUpdate).SubscribeScoped([this](Engine& e) {
        manager_.Step(e.clock().deltaTime(), e.clock().unscaledDeltaTime());
    });
}

}  // namespace engine
