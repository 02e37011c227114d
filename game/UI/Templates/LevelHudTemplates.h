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
#include "engine/math/Vector2.h"

namespace korvel::Plovets::UI {
struct UiTheme;
}

namespace korvel::Plovets::UI::Templates {

class UiTemplates;

// Where the icons of the top bar's counters sit: the coin, hammer and skip-token icons from the
// screen's top-left corner, the heart from its top-right corner. Flying rewards land on them.
struct TopBarIcons {
    engine::Vector2 coin;
    engine::Vector2 hammer;
    engine::Vector2 skipTokens;
    engine::Vector2 heart;
};

class LevelHudTemplates {
public:
    LevelHudTemplates() = delete;

    static const std::vector<std::string>& Names();
    [[nodiscard]] static TopBarIcons CounterIcons(const UiTheme& theme);
    // Empty for a name that is not one of these.
    static korvel::Commons::Sorbel::UiElementBuilder Element(
        const std::shared_ptr<const UiTemplates>& templates, const std::string& name);
};

}  // namespace korvel::Plovets::UI::Templates
