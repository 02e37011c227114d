// The builders of the in-level offers: "OfferScreen" (the gold-offer and skip-level buttons on
// either side of the level number), the popups "GoldOfferPopup", "SkipLevelPopup" and
// "GoldenHammerOfferPopup" (the bookstore's offer of the hammers an edit lacks), and
// "RVSkipFeedbackDisplayPanel" (a skip token spent over the screen). Colours, sizes, icons,
// delays and texts come from the theme and the language table.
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

namespace OfferTemplates {

const std::vector<std::string>& Names();
// Empty for a name that is not one of Names().
korvel::Commons::Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                                   const std::string& name);
// How far below the screen's top the offer pills' row ends (in the bookstore the gold offer's
// pill heads the left side bar's column, whose buttons start below it).
[[nodiscard]] float HeaderRowBottom(const UiTheme& t);

}  // namespace OfferTemplates

}  // namespace korvel::Plovets::UI::Templates
