// The builders of the ad backdrops: "BannerBackgroundScreen" (a strip along the bottom behind
// the banner, with a no-ads button) and "MrecBackgroundPanel" (an empty panel whose layer's
// overlay dims the game behind the medium rectangle).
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

namespace BackdropTemplates {

const std::vector<std::string>& Names();
// Empty for a name that is not one of Names().
korvel::Commons::Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                                   const std::string& name);
// The room the banner's backdrop keeps above its top for its no-ads button: what a bottom band
// of the HUD leaves free when it stands over a banner.
[[nodiscard]] float NoAdsRowHeight(const UiTheme& t);

}  // namespace BackdropTemplates

}  // namespace korvel::Plovets::UI::Templates
