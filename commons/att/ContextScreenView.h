// The explanation screen shown before the system's tracking prompt. Only
// one operating system has such a prompt; here the request is only logged.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace korvel::Commons::Support::Att::iOSATT {

class ContextScreenView {
public:
    static constexpr const char* NotSupportedWarning =
        "Tovik iOS Support: Tried to request iOS App Tracking Transparency native dialog, but "
        "the current platform is not iOS.";

    void RequestAuthorizationTracking();
    engine::Event<>& OnSentTrackingAuthorizationRequest() { return onSent_; }

private:
    engine::Event<> onSent_;
};

}  // namespace korvel::Commons::Support::Att::iOSATT
