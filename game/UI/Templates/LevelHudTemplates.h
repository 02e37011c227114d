// The builders of the level HUD's templates: "TopIndicatorsPanel" (coins,
// hammers, skip tokens and lives along the top), "BoosterScreen" (the four
// booster buttons along the bottom), "LivesPopup", "LevelPausePanel" and
// "LifeLossWarningPopup". Colours, sizes, icons and words come from the theme
// and the language table; each booster's unlock level from the theme's
// booster list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Data/UiElementTemplate.h"

namespace korvel::Plovets::UI::Templates {

class UiTemplates;

class LevelHudTemplates {
public:
    LevelHudTemplates() = delete;

    static const std::vector<std::string>& Names();
    // Empty for a name that is not one of these.
    static korvel::Commons::Sorbel::UiElementBuilder Element(
        const std::shared_ptr<const UiTemplates>& templates, const std::string& name);
};

}  // namespace korvel::Plovets::UI::Templates
