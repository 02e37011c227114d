// The builders of the level's screens: "LevelScreen" (the HUD of a level being played: level
// number, difficulty, stage, words found, time bar, praise bubble, difficulty banner, frost),
// "LevelFailureScreen" and "ExtraTimeOfferPopup". Colours, sizes, icons and texts come from
// the theme and the language table of the template table.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Data/UiElementTemplate.h"

namespace korvel::Plovets::UI::Templates {

class UiTemplates;

namespace LevelScreenTemplates {

const std::vector<std::string>& Names();
// Empty for a name that is not one of Names().
korvel::Commons::Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                                   const std::string& name);

}  // namespace LevelScreenTemplates

}  // namespace korvel::Plovets::UI::Templates
