// The view model of the game's own full-window ad: whether it is an interstitial or a rewarded
// video, how long it runs, and the answer the panel gives when it goes away.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/services/IAdMediationService.h"

namespace korvel::Plovets::UI::Elements::Ads {

class HouseAdScreenProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return false; }

    engine::AdFormat Format = engine::AdFormat::Interstitial;
    float Seconds = 5.0f;
    // Called when the ad ran to its end (true) or its close control was pressed first (false).
    std::function<void(bool watchedToEnd)> OnFinished;
};

}  // namespace korvel::Plovets::UI::Elements::Ads
