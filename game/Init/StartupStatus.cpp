// Recording a failed start-up and ending the run.
#include "game/Init/StartupStatus.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace korvel::Plovets::Init {

void StartupStatus::Fail(const std::string& reason) {
    engine::Debug::LogError("[GameInitializer] Start-up failed: " + reason);
    if (failed_) {
        return;
    }
    failed_ = true;
    reason_ = reason;
    engine::Application::Quit();
}

}  // namespace korvel::Plovets::Init
