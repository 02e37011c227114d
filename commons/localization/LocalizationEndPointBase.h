// The base of localisation sources: the default language's name and the
// operations every source offers.
#pragma once

#include <string>

#include "commons/localization/ILocalizationProvider.h"

namespace korvel::Commons::Localization {

class LocalizationEndPointBase : public ILocalizationProvider {
public:
    std::string defaultLanguage = "US-en";

    engine::Event<>& OnLocaleRefresh() override { return onLocaleRefresh_; }
    virtual void Initialize() = 0;
    virtual void SetLanguageTo(const std::string& id) = 0;

private:
    engine::Event<> onLocaleRefresh_;
};

}  // namespace korvel::Commons::Localization
