// Banner and MREC visibility for the views that draw the ad backdrops.
#pragma once

#include "engine/core/Event.h"

namespace korvel::Commons::Monetization::Ads {

class AdEvents final {
public:
    AdEvents() = delete;

    static engine::Event<>& OnBannerShown();
    static engine::Event<>& OnBannerHidden();
    static engine::Event<>& OnMrecShown();
    static engine::Event<>& OnMrecHidden();

    static void TriggerBannerShown() { OnBannerShown().Raise(); }
    static void TriggerBannerHidden() { OnBannerHidden().Raise(); }
    static void TriggerMrecShown() { OnMrecShown().Raise(); }
    static void TriggerMrecHidden() { OnMrecHidden().Raise(); }
};

}  // namespace korvel::Commons::Monetization::Ads
