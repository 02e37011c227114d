// The consent flow at start-up and when the player changes consent.
#include "commons/gdpr/SimpleGDPRConsentAdapter.h"

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::Gdpr {

using Utility::Debug::DebugWrapper;

SimpleGDPRConsentAdapter::SimpleGDPRConsentAdapter(std::shared_ptr<ConsentStore> store,
                                                   std::shared_ptr<IGdprConsentDialog> dialog,
                                                   bool consentLawApplies,
                                                   std::vector<std::string> policyLinks,
                                                   std::optional<bool> answeredBeforehand)
    : store_(std::move(store)),
      dialog_(std::move(dialog)),
      consentLawApplies_(consentLawApplies),
      policyLinks_(std::move(policyLinks)),
      answeredBeforehand_(answeredBeforehand) {}

void SimpleGDPRConsentAdapter::Initialize(OnComplete onGdprConsentComplete, bool isDebugging) {
    onComplete_ = std::move(onGdprConsentComplete);
    isDebugging_ = isDebugging;
    HandleGDPRConsentInit(consentLawApplies_);
}

void SimpleGDPRConsentAdapter::HandleGDPRConsentInit(bool consentLawApplies) {
    if (answeredBeforehand_) {
        (void)AnswerBeforehand(*store_, *answeredBeforehand_);
    }
    if (consentLawApplies) {
        if (store_->GetInt(HAS_SHOWN_GDPR_SCREEN_KEY, -1) <= 0 && ShowGdprConsentOverlay()) {
            return;  // reported when the dialog closes
        }
        // Shown before, or no dialog to ask with: the stored switches
        // decide, and a switch never answered counts as not given.
        Report(FromStoredSwitches());
        return;
    }
    GdprConsent consent;
    for (const char* id : {ADS_IDENTIFIER, ANALYTICS_IDENTIFIER, AGE_IDENTIFIER}) {
        if (store_->GetState(id) == ConsentState::Unknown) {
            store_->SetState(id, ConsentState::Yes);
        }
    }
    (void)store_->Save();
    consent.IsGdprApplicable = false;
    consent.IsConsentGivenForAds = store_->GetState(ADS_IDENTIFIER) != ConsentState::No;
    consent.IsConsentGivenForAnalytics = store_->GetState(ANALYTICS_IDENTIFIER) != ConsentState::No;
    consent.IsAboveAgeRestriction = store_->GetState(AGE_IDENTIFIER) != ConsentState::No;
    Report(consent);
}

void SimpleGDPRConsentAdapter::ShowModifyConsentOverlay() {
    if (!ShowGdprConsentOverlay()) {
        DebugWrapper::LogWarning("[Consent] No consent dialog can be shown here");
    }
}

bool SimpleGDPRConsentAdapter::ShowGdprConsentOverlay() {
    if (!dialog_ || model_) {
        return model_ != nullptr;
    }
    // The dialog shows what is saved: a player who refused something earlier sees it refused
    // when the dialog opens again; a switch never answered starts on.
    auto shown = [this](const char* id) { return store_->GetState(id) != ConsentState::No; };
    model_ = std::make_unique<ConsentDialogModel>(
        std::vector<ConsentSection>{{ADS_IDENTIFIER, ADS_TITLE, "", shown(ADS_IDENTIFIER)},
                                    {ANALYTICS_IDENTIFIER, ANALYTICS_TITLE, "",
                                     shown(ANALYTICS_IDENTIFIER)},
                                    {AGE_IDENTIFIER, AGE_TITLE, "", shown(AGE_IDENTIFIER)}},
        policyLinks_, AGE_IDENTIFIER);
    if (!dialog_->Show(*model_, [this] { OnGdprConsentDialogueClosed(); })) {
        model_.reset();
        return false;
    }
    return true;
}

void SimpleGDPRConsentAdapter::OnGdprConsentDialogueClosed() {
    if (!model_ || !model_->CanClose()) {
        return;
    }
    // Only what the player set, or what was never answered and was accepted as shown, is
    // written: an answer saved earlier is never replaced by a switch the player left as the
    // dialog showed it.
    for (const auto& section : model_->Sections()) {
        const ConsentState saved = store_->GetState(section.id);
        const bool shownOn = saved != ConsentState::No;
        if (saved == ConsentState::Unknown || section.isOn != shownOn) {
            store_->SetState(section.id, section.isOn ? ConsentState::Yes : ConsentState::No);
        }
    }
    model_.reset();
    store_->SetInt(HAS_SHOWN_GDPR_SCREEN_KEY, 1);
    (void)store_->Save();
    Report(FromStoredSwitches());
}

bool SimpleGDPRConsentAdapter::AnswerBeforehand(ConsentStore& store, bool allow) {
    if (store.GetInt(HAS_SHOWN_GDPR_SCREEN_KEY, -1) > 0) {
        return false;
    }
    const ConsentState answer = allow ? ConsentState::Yes : ConsentState::No;
    store.SetState(ADS_IDENTIFIER, answer);
    store.SetState(ANALYTICS_IDENTIFIER, answer);
    store.SetState(AGE_IDENTIFIER, ConsentState::Yes);
    store.SetInt(HAS_SHOWN_GDPR_SCREEN_KEY, 1);
    return store.Save();
}

GdprConsent SimpleGDPRConsentAdapter::FromStoredSwitches() const {
    GdprConsent consent;
    consent.IsGdprApplicable = true;
    consent.IsConsentGivenForAds = store_->GetState(ADS_IDENTIFIER) == ConsentState::Yes;
    consent.IsConsentGivenForAnalytics = store_->GetState(ANALYTICS_IDENTIFIER) == ConsentState::Yes;
    consent.IsAboveAgeRestriction = store_->GetState(AGE_IDENTIFIER) == ConsentState::Yes;
    return consent;
}

void SimpleGDPRConsentAdapter::Report(const GdprConsent& consent) {
    gdprConsent_ = consent;
    if (isDebugging_) {
        DebugWrapper::Log(std::string("[Consent] ads ") +
                          (consent.IsConsentGivenForAds ? "yes" : "no") + ", analytics " +
                          (consent.IsConsentGivenForAnalytics ? "yes" : "no"));
    }
    if (onComplete_) {
        onComplete_(consent);
    }
}

}  // namespace korvel::Commons::Gdpr
