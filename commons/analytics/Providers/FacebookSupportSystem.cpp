// App activation through the social SDK.
#include "commons/analytics/Providers/FacebookSupportSystem.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/core/Time.h"

namespace korvel::Commons::Analytics::Providers {

// Marks the app as activated and stops game time while the game is hidden. Init stores the
// callback before it runs InitCallback, which sets the flags and then calls it, so onDone fires
// inside Init. A failed initialisation logs an error but still reports done.
void FacebookSupportSystem::Init(OnDone onDone) {
    onDone_ = std::move(onDone);
    // The desktop has no social SDK: it reports itself initialised at once.
    InitCallback(true);
}

void FacebookSupportSystem::InitCallback(bool sdkInitialised) {
    sdkInitialised_ = sdkInitialised;
    if (sdkInitialised) {
        advertiserIdCollection_ = true;
        activated_ = true;
    } else {
        Utility::Debug::DebugWrapper::LogError(
            "[FacebookSupportSystem] Failed to Initialize the Facebook SDK");
    }
    // Taken out of the member before the call, so a second InitCallback, even one made from within
    // done, finds nothing to call.
    if (auto done = std::move(onDone_)) {
        onDone_ = nullptr;
        done(*this);
    }
}

void FacebookSupportSystem::OnHideUnity(bool isGameShown) {
    if (isGameShown) {
        // Sets normal speed, not the scale that was in force before hiding.
        engine::Time::SetTimeScale(1.0f);
        if (sdkInitialised_) {
            advertiserIdCollection_ = true;
        }
    } else {
        engine::Time::SetTimeScale(0.0f);
    }
}

bool FacebookSupportSystem::CheckATT() {
    advertiserIdCollection_ = true;
    return true;
}

}  // namespace korvel::Commons::Analytics::Providers
