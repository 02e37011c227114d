// The push token request, followed from the frame event.
#include "game/Infrastructure/Reporting/PushTokenService.h"

#include "commons/support/SupportSystem.h"
#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Plovets::Infrastructure::Reporting {

using korvel::Commons::Support::SupportSystem;

// Polls a push token request once per frame until it gives an outcome. Init subscribes to the
// frame event and arms the task; UpdateFrame then passes a token to the sink or logs the fault,
// unsubscribes and calls the completion callback once.
PushTokenService::PushTokenService(TokenSink sink, TokenRequest request)
    : sink_(std::move(sink)), request_(std::move(request)) {
    if (!request_) {
        // Without a request the first poll already yields the fault text, so start-up still
        // completes.
        request_ = [] { return std::optional<Outcome>(Outcome{std::nullopt, NoTokenOnDesktop}); };
    }
}

PushTokenService::~PushTokenService() {
    if (frameToken_) {
        SupportSystem::OnUpdateFrame.Unsubscribe(*frameToken_);
    }
}

void PushTokenService::Init(OnDone onDone) {
    frameToken_ = SupportSystem::OnUpdateFrame.Subscribe([this](float) { UpdateFrame(); });
    onDone_ = std::move(onDone);
    pushTokenRetrievalTask_ = request_;
}

void PushTokenService::UpdateFrame() {
    if (!pushTokenRetrievalTask_) {
        return;
    }
    const auto outcome = pushTokenRetrievalTask_();
    if (!outcome) {
        return;
    }
    // Cleared before the sink runs, so a later frame cannot deliver the same outcome twice.
    pushTokenRetrievalTask_ = nullptr;
    if (outcome->token) {
        if (sink_) {
            sink_(*outcome->token);
        }
    } else {
        // Said plainly, not as an error: a desktop never has a token.
        korvel::Commons::Utility::Debug::DebugWrapper::LogWarning(outcome->fault);
    }
    SupportSystem::OnUpdateFrame.Unsubscribe(*frameToken_);
    frameToken_.reset();
    // Moved to a local first, so the member is already empty while the callback runs.
    if (auto done = std::move(onDone_)) {
        onDone_ = nullptr;
        done(*this);
    }
}

}  // namespace korvel::Plovets::Infrastructure::Reporting
