// Settles the app-tracking authorisation. This platform has no tracking
// prompt, so it reports at once.
#pragma once

#include <functional>
#include <memory>

#include "commons/att/ContextScreenView.h"

namespace korvel::Commons::Support::Att::iOSATT {

class ContextScreenManager {
public:
    static constexpr const char* NotCheckedMessage =
        "<color=yellow>[iOS ATT] App Tracking Transparency status not checked, because the "
        "platform is not iOS.</color>";

    void Initialize(std::function<void()> onDone);
    // The request went to the system: the screen goes, and the answer is
    // awaited until the app has focus again.
    void OnTrackingSent();
    void OnApplicationFocus(bool hasFocus);

    [[nodiscard]] bool IsWaitingForConsentResult() const { return isWaitingForConsentResult_; }

private:
    std::unique_ptr<ContextScreenView> contextScreen_;
    bool isWaitingForConsentResult_ = false;
    std::function<void()> onDone_;
};

}  // namespace korvel::Commons::Support::Att::iOSATT
