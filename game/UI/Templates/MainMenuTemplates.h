// The builders of the main menu's own elements: the navigation bar ("NavigationBarPanel"), the
// tasks panel ("TasksPanel") and the section-complete panel ("SectionCompletePanel").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Data/UiElementTemplate.h"

namespace korvel::Plovets::UI::Templates {

class UiTemplates;

namespace MainMenuTemplates {

const std::vector<std::string>& Names();
// Empty for a name that is not one of Names().
korvel::Commons::Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                                   const std::string& name);

}  // namespace MainMenuTemplates

}  // namespace korvel::Plovets::UI::Templates
