// The view model of a house banner or MREC: which of the two and where on the screen.
#pragma once

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/services/IAdMediationService.h"

namespace korvel::Plovets::UI::Elements::Ads {

class HouseAdStripProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return false; }

    engine::AdFormat Format = engine::AdFormat::Banner;
    engine::AdViewPosition Position = engine::AdViewPosition::BottomCenter;
};

}  // namespace korvel::Plovets::UI::Elements::Ads
