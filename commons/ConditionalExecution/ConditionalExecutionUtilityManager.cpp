// Registering and stepping the conditional-execution manager.
#include "commons/ConditionalExecution/ConditionalExecutionUtilityManager.h"

#include "commons/ConditionalExecution/ConditionalExecutionUtility.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace korvel::Commons::ConditionalExecution {

// Claims the single manager slot in ConditionalExecutionUtility and, if it is granted, passes
// frames and physics steps on to it.
void ConditionalExecutionUtilityManager::Awake() {
    if (!ConditionalExecutionUtility::Instance().RegisterManager()) {
        engine::Debug::LogError(
            "Warning, another ConditionalExecutionUtilityManager is detected. The game should only "
            "contain a single one. Invalid manager containing object name:" +
            gameObject().name());
        // isValid stays false, so the refused component remains on its object but steps nothing;
        // otherwise executors would be checked twice in a frame.
        return;
    }
    isValid = true;
}

void ConditionalExecutionUtilityManager::Update() {
    if (isValid)
        ConditionalExecutionUtility::Instance().UpdateFrame();
}

void ConditionalExecutionUtilityManager::FixedUpdate() {
    if (isValid)
        ConditionalExecutionUtility::Instance().UpdateFixedFrame();
}

}  // namespace korvel::Commons::ConditionalExecution
