// Texts in the player's language, looked up by id.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace korvel::Commons::Localization {

class ILocalizationProvider {
public:
    virtual ~ILocalizationProvider() = default;
    // Raised when the language changes (nothing raises it in this game).
    virtual engine::Event<>& OnLocaleRefresh() = 0;
    // The text of id; an id the table lacks throws std::out_of_range naming it.
    virtual const std::string& GetTranslationText(const std::string& id) const = 0;
};

}  // namespace korvel::Commons::Localization
