// The template of the success screen, "LevelSuccessScreen": the celebration (a star badge, the
// title and the bursts thrown from both sides), the card where the collected hammers and coins
// are counted with their icons bursting around it and the multiplier badge, the starting-gift
// line, the collect and video (or skip-token) buttons, and the home and next-level buttons
// with the next level's difficulty ribbon. Timing and bursts come from the screen's settings
// record, colours, sizes, icons and words from the theme and the language table.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Data/UiElementTemplate.h"
#include "game/UI/Templates/UiTemplates.h"

namespace korvel::Plovets::UI::Templates::LevelSuccessTemplates {

const std::vector<std::string>& Names();
// Empty for a name that is not one of these templates.
korvel::Commons::Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                                  const std::string& name);

}  // namespace korvel::Plovets::UI::Templates::LevelSuccessTemplates
