// A wrapper that only waits a set time of game time and then reports ready,
// for trying out a start-up order without any outside service.
#pragma once

#include <memory>

#include "commons/support/ISupportSystem.h"
#include "commons/support/StubSupportParameters.h"
#include "engine/core/Event.h"

namespace korvel::Commons::Support {

class StubSupportSystem final : public ISupportSystem {
public:
    static constexpr const char* FullTypeName = "korvel.Commons.Support.StubSupportSystem";

    StubSupportSystem() = default;
    ~StubSupportSystem() override;
    StubSupportSystem(const StubSupportSystem&) = delete;
    StubSupportSystem& operator=(const StubSupportSystem&) = delete;

    // The record must be a StubSupportParameters.
    void SetParameters(const std::shared_ptr<ISystemParameters>& parameterHolder) override;
    // Throws when no record was given, since the stub cannot know its wait.
    void Init(OnDone onDone) override;
    // Reports ready at once.
    void OnStubSystemDelayFinished();

private:
    void OnUpdateFrame(float deltaTime);
    void Finish();

    std::shared_ptr<StubSupportParameters> parameters_;
    OnDone onDone_;
    float elapsed_ = 0.0f;
    engine::Subscription frameSubscription_;
};

}  // namespace korvel::Commons::Support
