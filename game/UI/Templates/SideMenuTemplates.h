// The builders of the bookstore's side bars and of the popups their buttons open:
// "SideMenuPanel" (a bar at the screen edge its element's name says: the right bar holds the
// cash register, piggy-bank and no-ads buttons), "IdleCoinGeneratorPanel" and
// "PiggyBankPanel".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Data/UiElementTemplate.h"

namespace korvel::Plovets::UI::Templates {

class UiTemplates;

namespace SideMenuTemplates {

const std::vector<std::string>& Names();
// Empty for a name that is not one of Names().
korvel::Commons::Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                                   const std::string& name);
// The middle of the left side bar's column, from the screen's left edge (canvas units).
[[nodiscard]] float ColumnCentre();

}  // namespace SideMenuTemplates

}  // namespace korvel::Plovets::UI::Templates
