// The player's consent as the consent service last reported it. Every
// answer is no until the consent flow has completed.
#pragma once

namespace korvel::Commons::Gdpr {

struct GdprConsent {
    bool IsGdprApplicable = false;
    bool IsConsentGivenForAds = false;
    bool IsConsentGivenForAnalytics = false;
    bool IsAboveAgeRestriction = false;

    bool operator==(const GdprConsent&) const = default;
};

}  // namespace korvel::Commons::Gdpr
