// Switching crash reporting on under consent.
#include "game/Infrastructure/Reporting/CrashlyticsSupportSystem.h"

#include "commons/gdpr/GdprConsentSupportSystem.h"
#include "commons/support/SupportSystem.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/core/Application.h"
#include "engine/services/CrashReporter.h"

namespace korvel::Plovets::Infrastructure::Reporting {

using korvel::Commons::Support::SupportSystem;
using korvel::Commons::Utility::Debug::DebugWrapper;

// Installs the crash reporter once analytics consent is given and the dependency check succeeds.
// Without consent Init finishes at once; otherwise it subscribes to the frame event, and
// UpdateFrame polls the check until it returns a status. The done callback also runs after a
// refusal or a failed check, so it does not mean that reporting is on.
CrashlyticsSupportSystem::CrashlyticsSupportSystem(std::filesystem::path folder,
                                                   DependencyCheck check)
    : folder_(std::move(folder)), check_(std::move(check)) {
    if (!check_) {
        // The desktop service has nothing to resolve.
        check_ = [] { return std::optional<int>(0); };
    }
}

CrashlyticsSupportSystem::~CrashlyticsSupportSystem() {
    // The subscription captures this, so it must be removed if the object goes away before the
    // check has answered.
    if (frameToken_) {
        SupportSystem::OnUpdateFrame.Unsubscribe(*frameToken_);
    }
}

void CrashlyticsSupportSystem::Init(OnDone onDone) {
    onDone_ = std::move(onDone);
    if (!korvel::Commons::Gdpr::GdprConsentSupportSystem::GdprConsent()
             .IsConsentGivenForAnalytics) {
        Finish();
        return;
    }
    if (folder_.empty()) {
        folder_ = engine::Application::persistentDataPath();
    }
    frameToken_ = SupportSystem::OnUpdateFrame.Subscribe([this](float) { UpdateFrame(); });
    firebaseTask_ = check_;
}

void CrashlyticsSupportSystem::UpdateFrame() {
    if (!firebaseTask_) {
        return;
    }
    const auto status = firebaseTask_();
    // No value means the check is still pending and is asked again next frame. Zero is success;
    // any other status is logged and still ends the wait.
    if (!status) {
        return;
    }
    if (*status != 0) {
        DebugWrapper::LogError("Could not resolve all Firebase dependencies: " +
                               std::to_string(*status));
    } else {
        if (auto report = engine::CrashReporter::FindPendingReport(folder_)) {
            // Offered once: the next start does not offer it again.
            const auto offered = folder_ / engine::CrashReporter::OfferedFileName;
            // With an error code the rename does not throw; on failure the log names the report's
            // original path, where it still lies.
            std::error_code error;
            std::filesystem::rename(*report, offered, error);
            DebugWrapper::LogWarning("[CrashlyticsSupportSystem] The last run crashed; its report is at " +
                                     (error ? *report : offered).string());
        }
        engine::CrashReporter::Install(folder_);
        reporting_ = true;
    }
    firebaseTask_ = nullptr;
    SupportSystem::OnUpdateFrame.Unsubscribe(*frameToken_);
    // Emptied so that the destructor does not unsubscribe a second time.
    frameToken_.reset();
    Finish();
}

void CrashlyticsSupportSystem::Finish() {
    // The callback is moved out and the member cleared before the call, so it runs at most once,
    // and a new callback stored by an Init made from inside it is not wiped.
    if (auto done = std::move(onDone_)) {
        onDone_ = nullptr;
        done(*this);
    }
}

}  // namespace korvel::Plovets::Infrastructure::Reporting
