// Start-up of the consent flow.
#include "commons/gdpr/GdprConsentSupportSystem.h"

#include "commons/support/SupportSystem.h"

namespace korvel::Commons::Gdpr {

// Drives the consent flow through an adapter that Init builds from the settings, so SetParameters
// has to come before it. Frame updates go on to the adapter, whose reports overwrite one static
// answer shared by all instances. The destructor ends the frame subscription because its callback
// holds this.
GdprConsentSupportSystem::~GdprConsentSupportSystem() {
    if (frameToken_) {
        Support::SupportSystem::OnUpdateFrame.Unsubscribe(*frameToken_);
    }
}

void GdprConsentSupportSystem::SetParameters(
    const std::shared_ptr<ISystemParameters>& parameterHolder) {
    if (auto parameters = std::dynamic_pointer_cast<GdprSupportSystemParameters>(parameterHolder)) {
        parameters_ = *parameters;
    }
}

void GdprConsentSupportSystem::Init(OnDone onDone) {
    frameToken_ = Support::SupportSystem::OnUpdateFrame.Subscribe([this](float) {
        if (adapter_) {
            adapter_->UpdateFrame();
        }
    });
    // Stored before the adapter starts, because with answers on file the report can arrive before
    // Initialize returns.
    onDone_ = std::move(onDone);
    adapter_ = makeAdapter_(parameters_);
    adapter_->Initialize([this](const Gdpr::GdprConsent& consent) { OnGdprConsentComplete(consent); },
                         parameters_.IsDebugging);
}

void GdprConsentSupportSystem::ShowModifyConsentOverlay() {
    if (adapter_) {
        adapter_->ShowModifyConsentOverlay();
    }
}

void GdprConsentSupportSystem::OnGdprConsentComplete(const Gdpr::GdprConsent& consent) {
    gdprConsent_ = consent;
    // Moved out so that a later report, after a change of consent, does not signal done again.
    if (auto done = std::move(onDone_)) {
        onDone_ = nullptr;
        done(*this);
    }
}

}  // namespace korvel::Commons::Gdpr
