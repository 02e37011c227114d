// Start-up of the app-tracking authorisation.
#include "commons/att/AppTrackingConsentSupportSystem.h"

#include <stdexcept>

#include "commons/Exceptions/ArgumentException.h"

namespace korvel::Commons::Support::Att::iOSATT {

// Checks the settings, then starts a ContextScreenManager and reports done once it says the
// consent question is resolved. SetParameters must come before Init: it throws on null, while a
// record of another type leaves parameters_ null and makes Init throw.
void AppTrackingConsentSupportSystem::SetParameters(
    const std::shared_ptr<ISystemParameters>& parameterHolder) {
    if (!parameterHolder) {
        throw ArgumentException(
            "[ATTSupportSystem] ATT Suppport Systems requires a parameter object.",
            "parameterHolder");
    }
    parameters_ = std::dynamic_pointer_cast<AppTrackingConsentSupportSystemParameters>(parameterHolder);
}

void AppTrackingConsentSupportSystem::Init(OnDone onDone) {
    onDone_ = std::move(onDone);
    // The closed set of controller templates: only the explanation manager.
    if (!parameters_ || parameters_->ControllerTemplate != "ContextScreenManager") {
        throw std::runtime_error(
            "[ATTSupportSystem] The consent manager template (ControllerTemplate) is missing or "
            "is not a ContextScreenManager; start-up cannot continue.");
    }
    // Kept in a member so that the manager outlives Init and can report later. Its callback
    // captures this, so this object must still exist when it runs.
    manager_ = std::make_unique<ContextScreenManager>();
    manager_->Initialize([this] { OnConsentSituationResolved(); });
}

void AppTrackingConsentSupportSystem::OnConsentSituationResolved() {
    if (auto done = std::move(onDone_)) {
        // Cleared before the call, so a repeated resolution does nothing.
        onDone_ = nullptr;
        done(*this);
    }
}

}  // namespace korvel::Commons::Support::Att::iOSATT
