// The game's own persistent ad: a full-width strip for a banner, a box for an MREC, placed at
// the screen anchor the ad asked for when it opens.
#pragma once

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/Ads/HouseAdStripProperty.h"

namespace korvel::Plovets::UI::Elements::Ads {

class HouseAdStrip final : public korvel::Commons::Sorbel::UiPanel<HouseAdStripProperty> {
public:
    // Authored by the template: the strip's height and the MREC box's size, in UI units.
    float bannerHeight = 150.0f;
    float mrecWidth = 900.0f;
    float mrecHeight = 750.0f;

protected:
    void OnOpened() override;
};

}  // namespace korvel::Plovets::UI::Elements::Ads
