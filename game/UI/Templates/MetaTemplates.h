// The builders of the bookstore's own panels: "ObjectSelectionPanel", the
// option tiles of an unlocked item along the bottom of the bookstore, with
// the place, save, video and skip-token buttons and the close button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Data/UiElementTemplate.h"

namespace korvel::Plovets::UI::Templates {

class UiTemplates;

namespace MetaTemplates {

const std::vector<std::string>& Names();
// Empty for a name that is not one of Names().
korvel::Commons::Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                                   const std::string& name);

}  // namespace MetaTemplates

}  // namespace korvel::Plovets::UI::Templates
