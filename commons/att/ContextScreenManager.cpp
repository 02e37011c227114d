// The tracking authorisation flow of a platform without a tracking prompt.
#include "commons/att/ContextScreenManager.h"

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::Support::Att::iOSATT {

using Utility::Debug::DebugWrapper;

// Logs that the tracking status was not checked and runs the completion callback before Initialize
// returns, keeping it for a second call should a request be sent and focus come back afterwards.
void ContextScreenManager::Initialize(std::function<void()> onDone) {
    onDone_ = std::move(onDone);
    DebugWrapper::Log(NotCheckedMessage);
    if (onDone_) {
        onDone_();
    }
}

void ContextScreenManager::OnTrackingSent() {
    contextScreen_.reset();
    isWaitingForConsentResult_ = true;
}

void ContextScreenManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && isWaitingForConsentResult_) {
        // Cleared before the callback, so a further focus event reports nothing until
        // OnTrackingSent sets it again.
        isWaitingForConsentResult_ = false;
        if (onDone_) {
            onDone_();
        }
    }
}

void ContextScreenView::RequestAuthorizationTracking() {
    DebugWrapper::LogWarning(NotSupportedWarning);
}

}  // namespace korvel::Commons::Support::Att::iOSATT
