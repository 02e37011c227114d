// Wiring the routine scheduler into the frame loop.
#include "engine/routines/RoutineHost.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Demangle.h"
#include "engine/core/Engine.h"

namespace engine {

RoutineHost::RoutineHost(Engine& engine) {
    scheduler_.SetErrorHandler([](const std::string& owner, std::exception_ptr error) {
        const std::string where =
            "A routine of " + (owner.empty() ? std::string("no object") : owner);
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Debug::Write(LogType::Exception,
                         where + " threw " + DemangledTypeName(typeid(e)) + ": " + e.what(), where);
        } catch (...) {
            Debug::Write(LogType::Exception, where + " threw an unknown exception", where);
        }
    });
    afterUpdate_ = engine.Phase(FramePhase::AfterUpdate).SubscribeScoped([this](Engine& e) {
        scheduler_.Step(e.clock().deltaTime(), e.clock().unscaledDeltaTime());
    });
    endOfFrame_ = engine.Phase(FramePhase::EndOfFrame).SubscribeScoped([this](Engine&) {
        scheduler_.StepEndOfFrame();
    });
}

}  // namespace engine
