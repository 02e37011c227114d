// Start-up of the engine vendor's online services, followed from the
// registry's frame event. A failed start is logged once and the wrapper
// stays pending.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "commons/support/ISupportSystem.h"
#include "engine/core/Event.h"

namespace korvel::Commons::Analytics::Providers {

class TovikCoreLoginSupportSystem final : public Support::ISupportSystem {
public:
    static constexpr const char* FullTypeName =
        "korvel.Commons.Analytics.Providers.TovikCoreLoginSupportSystem";

    // The outcome of the start-up task: nothing while it runs, else empty
    // text for success or the fault's message.
    using StartTask = std::function<std::optional<std::string>()>;

    // The desktop's online services start at once.
    TovikCoreLoginSupportSystem();
    explicit TovikCoreLoginSupportSystem(std::function<StartTask(const std::string&)> start)
        : start_(std::move(start)) {}
    ~TovikCoreLoginSupportSystem() override;
    TovikCoreLoginSupportSystem(const TovikCoreLoginSupportSystem&) = delete;
    TovikCoreLoginSupportSystem& operator=(const TovikCoreLoginSupportSystem&) = delete;

    void SetParameters(const std::shared_ptr<ISystemParameters>&) override {}
    void Init(OnDone onDone) override;
    void UpdateFrame();

    [[nodiscard]] const std::string& Environment() const { return environment_; }

private:
    std::function<StartTask(const std::string&)> start_;
    std::string environment_ = "production";
    StartTask task_;
    OnDone onDone_;
    std::optional<engine::EventToken> frameToken_;
};

}  // namespace korvel::Commons::Analytics::Providers
