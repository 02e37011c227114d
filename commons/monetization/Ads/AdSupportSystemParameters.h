// Settings record of the ad service: the ad units, banner and MREC refresh periods and
// placement, the mediation key, and how the desktop stand-in of the network behaves.
#pragma once

#include <optional>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/monetization/Ads/AdContexts.h"
#include "commons/monetization/Ads/AdUnitData.h"

namespace korvel::Commons::Monetization::Ads {

// The desktop has no ad network; its stand-in loads after a delay and can be told to fail.
struct DesktopMediationSettings {
    float loadDelaySeconds = 0.5f;
    bool failLoads = false;
    bool noFill = false;
    bool closeEarly = false;
    // How long the game's own house ads run, in real seconds.
    float interstitialSeconds = 5.0f;
    float rewardedSeconds = 15.0f;
    // Headless runs answer every shown ad at once; with this set they draw the house ads
    // too (a test that clicks them).
    bool presentWhenHeadless = false;

    template <class V>
    void Fields(V& v) {
        v("loadDelaySeconds", loadDelaySeconds);
        v("failLoads", failLoads);
        v("noFill", noFill);
        v("closeEarly", closeEarly);
        v("interstitialSeconds", interstitialSeconds);
        v("rewardedSeconds", rewardedSeconds);
        v("presentWhenHeadless", presentWhenHeadless);
    }
};

class AdSupportSystemParameters final : public ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.Monetization.Ads.AdSupportSystemParameters";

    std::optional<AdUnitData> adUnitData;
    int refreshRate = 15;
    BannerContext bannerContext;
    int mrecRefreshRate = 15;
    MrecContext mrecContext;
    // The mediation service's key; a build setting, empty in the repository.
    std::string sdkKey;
    DesktopMediationSettings desktopMediation;

    template <class V>
    void Fields(V& v) {
        v("AdUnitData", adUnitData);
        v("refreshRate", refreshRate);
        v("bannerContext", bannerContext);
        v("mrecRefreshRate", mrecRefreshRate);
        v("mrecContext", mrecContext);
        v("sdkKey", sdkKey);
        v("desktopMediation", desktopMediation);
    }
};

}  // namespace korvel::Commons::Monetization::Ads
