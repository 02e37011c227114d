// The target frame rate at creation.
#include "commons/utilities/GameUtility.h"

#include "engine/core/Application.h"

namespace korvel::Commons::Utility {

void GameUtility::Awake() {
    if (target60Fps) {
        engine::Application::SetTargetFrameRate(60);
    } else if (targetCustomFPS) {
        engine::Application::SetTargetFrameRate(targetFPS);
    }
}

}  // namespace korvel::Commons::Utility
