// The builders of the tutorial screen "FtueScreen" (its overlays, the hands
// and booster indicators, the targets that follow the stage's pieces) and of
// the character dialog "CharacterDialogPanel".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Data/UiElementTemplate.h"

namespace korvel::Plovets::UI {
struct UiTheme;
}

namespace korvel::Plovets::UI::Templates {

class UiTemplates;

namespace FtueTemplates {

const std::vector<std::string>& Names();
// Empty for a name that is not one of Names().
korvel::Commons::Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                                   const std::string& name);
// How far below the screen's top the character dialog's card ends: a panel a tutorial speaks
// over starts below it.
[[nodiscard]] float CharacterDialogBottom(const UiTheme& t);

}  // namespace FtueTemplates

}  // namespace korvel::Plovets::UI::Templates
