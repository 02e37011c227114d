// The builder of the bookstore's home tab, "HomeScreen": the next level with its difficulty
// ribbon and the play button along the bottom, the tasks button with the section's progress on
// the right, the build-progress animation over it, and the hidden developer-menu button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Data/UiElementTemplate.h"

namespace korvel::Plovets::UI::Templates {

class UiTemplates;

namespace HomeTemplates {

const std::vector<std::string>& Names();
// Empty for a name that is not one of Names().
korvel::Commons::Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                                   const std::string& name);

}  // namespace HomeTemplates

}  // namespace korvel::Plovets::UI::Templates
