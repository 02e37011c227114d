// The stub's wait.
#include "commons/support/StubSupportSystem.h"

#include <stdexcept>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/support/SupportSystem.h"

namespace korvel::Commons::Support {

// Counts frame time after Init until the record's WaitTime is reached, then reports ready through
// Finish. SetParameters must come first. OnStubSystemDelayFinished takes the same way out early,
// and Finish drops both subscription and callback, so the two routes cannot report twice.
StubSupportSystem::~StubSupportSystem() {
    frameSubscription_.Reset();
}

void StubSupportSystem::SetParameters(const std::shared_ptr<ISystemParameters>& parameterHolder) {
    // A null or foreign record leaves parameters_ null, so Init would refuse as well.
    parameters_ = std::dynamic_pointer_cast<StubSupportParameters>(parameterHolder);
    if (!parameters_) {
        throw ArgumentOutOfRangeException(
            "[SupportSystem] parameterHolder is not of StubSupportParameters type!",
            "parameterHolder");
    }
}

void StubSupportSystem::Init(OnDone onDone) {
    if (!parameters_) {
        throw std::invalid_argument(
            "[SupportSystem] StubSupportSystem needs StubSupportParameters in its entry");
    }
    onDone_ = std::move(onDone);
    elapsed_ = 0.0f;
    frameSubscription_ =
        SupportSystem::OnUpdateFrame.SubscribeScoped([this](float dt) { OnUpdateFrame(dt); });
}

void StubSupportSystem::OnUpdateFrame(float deltaTime) {
    elapsed_ += deltaTime;
    // A wait of 0 ends on the first frame after Init, not inside Init.
    if (parameters_->WaitTime <= elapsed_) {
        Finish();
    }
}

void StubSupportSystem::OnStubSystemDelayFinished() {
    Finish();
}

void StubSupportSystem::Finish() {
    frameSubscription_.Reset();
    if (onDone_) {
        // The callback is emptied before the call, so a nested Finish finds nothing to report.
        auto onDone = std::move(onDone_);
        onDone_ = nullptr;
        onDone(*this);
    }
}

}  // namespace korvel::Commons::Support
