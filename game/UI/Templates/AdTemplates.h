// The element templates of the ads' own screens: "AdOverlayScreen" (the countdown before an
// ad), "HouseAdScreen" (the game's own full-window interstitial or rewarded video),
// "HouseAdStrip" (the game's own banner or MREC) and "PlaneModeBlocker" (the no-internet
// blocker). Colours, sizes and icons come from the theme, words from the language table.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Data/UiElementTemplate.h"

namespace korvel::Plovets::UI::Templates {

class UiTemplates;

class AdTemplates {
public:
    static const std::vector<std::string>& Names();
    // Empty for a name that is not one of Names(); `templates` must outlive the builder.
    static korvel::Commons::Sorbel::UiElementBuilder Element(
        std::shared_ptr<const UiTemplates> templates, const std::string& name);
};

}  // namespace korvel::Plovets::UI::Templates
