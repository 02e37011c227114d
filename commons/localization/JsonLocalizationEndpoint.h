// The language table from a JSON resource ("Text/Languages/US-en" by
// default: {"entries": [{"id": ..., "text": ...}, ...]}), loaded once at
// start-up; one language per run.
#pragma once

#include <map>
#include <string>

#include "commons/localization/LanguageWrapper.h"
#include "commons/localization/LocalizationEndPointBase.h"

namespace korvel::Commons::Localization {

class JsonLocalizationEndpoint final : public LocalizationEndPointBase {
public:
    std::string languageResourceLocation = "Text/Languages";

    JsonLocalizationEndpoint() = default;
    JsonLocalizationEndpoint(const JsonLocalizationEndpoint&) = delete;
    JsonLocalizationEndpoint& operator=(const JsonLocalizationEndpoint&) = delete;

    // Loads the default language. A missing resource logs the warning
    // "Default language file not found" and leaves the table empty; a
    // resource that does not parse, or lists an id twice, throws a
    // JsonFieldError naming the resource and the field.
    void Initialize() override;
    bool IsInitialized() const { return initialized_; }
    // Fills the table from a resource's text; source names it in errors.
    void Load(const std::string& json, const std::string& source);
    const std::string& GetTranslationText(const std::string& id) const override;
    bool HasText(const std::string& id) const { return languageBuffer_.count(id) != 0; }
    void SetLanguageTo(const std::string&) override {}
    engine::Event<>& OnLocaleRefresh() override { return onLocaleRefresh_; }

private:
    LanguageWrapper currentLanguage_;
    std::map<std::string, std::string> languageBuffer_;
    engine::Event<> onLocaleRefresh_;
    bool initialized_ = false;
};

}  // namespace korvel::Commons::Localization
