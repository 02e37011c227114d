// The callbacks the ad-serving endpoint delivers to the ad system and its handlers.
#pragma once

#include <string>

#include "commons/monetization/Ads/Reward.h"

namespace korvel::Commons::Monetization::Ads {

// Defines the interfaces through which the endpoint reports back, one for the system as a whole
// and one per ad kind. Ads passes itself and its handlers to the endpoint's Initialize, with null
// for a kind that has no units. Ad events carry the unit id, so one listener can serve all units
// of its kind.
class IAdSystemListener {
public:
    virtual ~IAdSystemListener() = default;
    // The endpoint's initialisation has finished (successfully or not).
    virtual void OnSystemInitialized() = 0;
};

// Expanded and collapsed are reported apart from loading, so a loaded banner need not be an
// expanded one.
class IBannerEventListener {
public:
    virtual ~IBannerEventListener() = default;
    virtual void OnBannerAdLoadFailedEvent(const std::string& unit, int errorCode) = 0;
    virtual void OnBannerAdLoadedEvent(const std::string& unit) = 0;
    virtual void OnBannerAdExpandedEvent(const std::string& unit) = 0;
    virtual void OnBannerAdCollapsedEvent(const std::string& unit) = 0;
    virtual void OnBannerAdClickedEvent(const std::string& unit) = 0;
};

// Mirrors the banner events under names of its own, so one class could implement both interfaces
// without a clash.
class IMrecEventListener {
public:
    virtual ~IMrecEventListener() = default;
    virtual void OnMrecAdLoadFailedEvent(const std::string& unit, int errorCode) = 0;
    virtual void OnMrecAdLoadedEvent(const std::string& unit) = 0;
    virtual void OnMrecAdExpandedEvent(const std::string& unit) = 0;
    virtual void OnMrecAdCollapsedEvent(const std::string& unit) = 0;
    virtual void OnMrecAdClickedEvent(const std::string& unit) = 0;
};

// The reward has its own event, separate from the hidden one, so a closed ad alone does not prove
// that the reward was earned.
class IRewardedVideoEventListener {
public:
    virtual ~IRewardedVideoEventListener() = default;
    // Concerns an ad that could not be shown, unlike the load failure below, which concerns
    // fetching one.
    virtual void OnRewardedAdFailedToDisplayEvent(const std::string& unit, int errorCode) = 0;
    virtual void OnRewardedAdLoadFailedEvent(const std::string& unit, int errorCode) = 0;
    virtual void OnRewardedAdReceivedRewardEvent(const std::string& unit, const Reward& reward) = 0;
    virtual void OnRewardedAdDisplayedEvent(const std::string& unit) = 0;
    virtual void OnRewardedAdClickedEvent(const std::string& unit) = 0;
    virtual void OnRewardedAdHiddenEvent(const std::string& unit) = 0;
    virtual void OnRewardedAdLoadedEvent(const std::string& unit) = 0;
};

// There is no reward event here; whether the ad was seen has to be worked out from the displayed
// and hidden events.
class IInterstitialVideoEventListener {
public:
    virtual ~IInterstitialVideoEventListener() = default;
    virtual void OnInterstitialLoadFailedEvent(const std::string& unit, int errorCode) = 0;
    virtual void OnInterstitialLoadedEvent(const std::string& unit) = 0;
    virtual void OnInterstitialHiddenEvent(const std::string& unit) = 0;
    virtual void OnInterstitialDisplayedEvent(const std::string& unit) = 0;
    virtual void OnInterstitialClickedEvent(const std::string& unit) = 0;
    virtual void OnInterstitialAdFailedToDisplayEvent(const std::string& unit, int errorCode) = 0;
};

}  // namespace korvel::Commons::Monetization::Ads
