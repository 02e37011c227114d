// The online services' start-up task.
#include "commons/analytics/Providers/TovikCoreLoginSupportSystem.h"

#include "commons/support/SupportSystem.h"
#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::Analytics::Providers {

// Polls a start-up task on frame events until it has an outcome, then calls onDone or logs the
// fault. Init subscribes, stores the callback and creates the task through start_. The default
// task succeeds at its first poll, so onDone comes from UpdateFrame, not from Init. The destructor
// unsubscribes because the frame handler captures this.
TovikCoreLoginSupportSystem::TovikCoreLoginSupportSystem()
    : start_([](const std::string&) -> StartTask {
          return [] { return std::optional<std::string>(std::string()); };
      }) {}

TovikCoreLoginSupportSystem::~TovikCoreLoginSupportSystem() {
    if (frameToken_) {
        Support::SupportSystem::OnUpdateFrame.Unsubscribe(*frameToken_);
    }
}

void TovikCoreLoginSupportSystem::Init(OnDone onDone) {
    frameToken_ = Support::SupportSystem::OnUpdateFrame.Subscribe([this](float) { UpdateFrame(); });
    onDone_ = std::move(onDone);
    task_ = start_(environment_);
}

void TovikCoreLoginSupportSystem::UpdateFrame() {
    if (!task_) {
        return;
    }
    const auto outcome = task_();
    if (!outcome) {
        return;
    }
    // Dropped before the outcome is handled, so later frames return at the top and neither the
    // error nor the callback repeats.
    task_ = nullptr;
    if (!outcome->empty()) {
        Utility::Debug::DebugWrapper::LogError(*outcome);
        return;
    }
    if (auto done = std::move(onDone_)) {
        onDone_ = nullptr;
        done(*this);
    }
}

}  // namespace korvel::Commons::Analytics::Providers
