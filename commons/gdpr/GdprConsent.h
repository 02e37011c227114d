// The player's consent as the consent service reported it. Every answer is
// no until that service has reported, and there is no consent service on
// the desktop yet, so analytics stay off.
#pragma once

namespace korvel::Commons::Gdpr {

struct GdprConsent {
    bool IsApplicable = false;
    bool Ads = false;
    bool Analytics = false;
    bool AboveAge = false;
};

}  // namespace korvel::Commons::Gdpr
