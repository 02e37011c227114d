// The bridge between the consent service and a consent package.
#pragma once

#include <functional>

#include "commons/gdpr/GdprConsent.h"

namespace korvel::Commons::Gdpr {

class IGdprConsentAdapter {
public:
    using OnComplete = std::function<void(const GdprConsent&)>;

    virtual ~IGdprConsentAdapter() = default;
    virtual void Initialize(OnComplete onGdprConsentComplete, bool isDebugging) = 0;
    virtual void UpdateFrame() = 0;
    virtual void ShowModifyConsentOverlay() = 0;
    [[nodiscard]] virtual const GdprConsent& Consent() const = 0;
};

}  // namespace korvel::Commons::Gdpr
