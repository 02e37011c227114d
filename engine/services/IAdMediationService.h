// The outside ad-mediation service: it loads and shows banners, MRECs, interstitials and
// rewarded videos for ad-unit ids and reports what happened through its events, always on the
// main thread during the frame step.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class AdFormat { Banner = 0, Mrec = 1, Interstitial = 2, Rewarded = 3 };

// The nine screen anchors, in the order the ad system numbers them.
enum class AdViewPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

// The service's record of a paid impression, passed on unchanged.
struct AdImpression {
    std::string adUnitId;
    std::string networkName;
    std::string format;
    double revenue = 0.0;
    // Where the app showed it, when the app named a placement.
    std::string placement;
};

class IAdMediationService {
public:
    virtual ~IAdMediationService() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void InitializeSdk() = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;

    // Banners and MRECs (format Banner or Mrec).
    virtual void CreateAdView(AdFormat format, const std::string& unit,
                              AdViewPosition position) = 0;
    virtual void SetAdViewExtraParameter(AdFormat format, const std::string& unit,
                                         const std::string& key, const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, float r, float g, float b,
                                          float a) = 0;
    virtual void ShowAdView(AdFormat format, const std::string& unit) = 0;
    virtual void HideAdView(AdFormat format, const std::string& unit) = 0;
    virtual void DestroyAdView(AdFormat format, const std::string& unit) = 0;

    // Interstitials and rewarded videos (format Interstitial or Rewarded).
    virtual void LoadFullscreen(AdFormat format, const std::string& unit) = 0;
    [[nodiscard]] virtual bool IsFullscreenReady(AdFormat format,
                                                 const std::string& unit) const = 0;
    virtual void ShowFullscreen(AdFormat format, const std::string& unit) = 0;

    // Called once per frame with unscaled seconds; the service delivers its callbacks here.
    virtual void Update(float realDeltaTime) = 0;

    Event<> OnSdkInitialized;
    Event<AdFormat, const std::string&> OnAdLoaded;
    Event<AdFormat, const std::string&, int> OnAdLoadFailed;
    Event<AdFormat, const std::string&> OnAdDisplayed;
    Event<AdFormat, const std::string&, int> OnAdDisplayFailed;
    Event<AdFormat, const std::string&> OnAdClicked;
    Event<AdFormat, const std::string&> OnAdHidden;
    Event<AdFormat, const std::string&> OnAdExpanded;
    Event<AdFormat, const std::string&> OnAdCollapsed;
    // (unit, label, amount)
    Event<const std::string&, const std::string&, int> OnRewardReceived;
    Event<AdFormat, const AdImpression&> OnRevenuePaid;
};

}  // namespace engine
