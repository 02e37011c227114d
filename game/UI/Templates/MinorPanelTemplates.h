// The builders of the main menu's smaller panels: "EventsPanel" (the events tab, with its
// daily-levels entry), "DailyLevelsPanel", "BookQuestsPanel", "InputBlocker" (the full-screen
// press blocker, clear or dimmed, with an optional loading indicator) and "LevelLoadingScreen"
// (the cover over a level being built or torn down).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Data/UiElementTemplate.h"

namespace korvel::Plovets::UI::Templates {

class UiTemplates;

namespace MinorPanelTemplates {

const std::vector<std::string>& Names();
// Empty for a name that is not one of Names().
korvel::Commons::Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                                   const std::string& name);

}  // namespace MinorPanelTemplates

}  // namespace korvel::Plovets::UI::Templates
