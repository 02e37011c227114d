// Crash reporting, switched on only when the player gave analytics consent.
// A report left by the previous run is offered in the log at start.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "commons/support/ISupportSystem.h"
#include "engine/core/Event.h"

namespace korvel::Plovets::Infrastructure::Reporting {

class CrashlyticsSupportSystem final : public korvel::Commons::Support::ISupportSystem {
public:
    static constexpr const char* FullTypeName =
        "korvel.Plovets.Infrastructure.Reporting.CrashlyticsSupportSystem";
    // 0 means the service's dependencies are available.
    using DependencyCheck = std::function<std::optional<int>()>;

    // folder: where reports are written and looked for (the data folder
    // when empty, read at Init).
    explicit CrashlyticsSupportSystem(std::filesystem::path folder = {},
                                      DependencyCheck check = nullptr);
    ~CrashlyticsSupportSystem() override;
    CrashlyticsSupportSystem(const CrashlyticsSupportSystem&) = delete;
    CrashlyticsSupportSystem& operator=(const CrashlyticsSupportSystem&) = delete;

    void SetParameters(const std::shared_ptr<korvel::Commons::ISystemParameters>&) override {}
    void Init(OnDone onDone) override;
    void UpdateFrame();

    [[nodiscard]] bool IsSubscribed() const { return frameToken_.has_value(); }
    [[nodiscard]] bool IsReporting() const { return reporting_; }

private:
    void Finish();

    std::filesystem::path folder_;
    DependencyCheck check_;
    DependencyCheck firebaseTask_;
    OnDone onDone_;
    std::optional<engine::EventToken> frameToken_;
    bool reporting_ = false;
};

}  // namespace korvel::Plovets::Infrastructure::Reporting
