// The app-tracking authorisation service of the support registry.
#pragma once

#include <memory>

#include "commons/att/AppTrackingConsentSupportSystemParameters.h"
#include "commons/att/ContextScreenManager.h"
#include "commons/support/ISupportSystem.h"

namespace korvel::Commons::Support::Att::iOSATT {

class AppTrackingConsentSupportSystem final : public ISupportSystem {
public:
    static constexpr const char* FullTypeName =
        "korvel.Commons.Support.Att.iOSATT.AppTrackingConsentSupportSystem";

    // A missing record throws ArgumentException.
    void SetParameters(const std::shared_ptr<ISystemParameters>& parameterHolder) override;
    // A controller template other than a ContextScreenManager throws.
    void Init(OnDone onDone) override;

    [[nodiscard]] ContextScreenManager* Manager() { return manager_.get(); }

private:
    void OnConsentSituationResolved();

    OnDone onDone_;
    std::shared_ptr<AppTrackingConsentSupportSystemParameters> parameters_;
    std::unique_ptr<ContextScreenManager> manager_;
};

}  // namespace korvel::Commons::Support::Att::iOSATT
