// The ad system's one door to an ad network: initialisation, consent and the four servers.
#pragma once

#include <string>

#include "commons/gdpr/GdprConsent.h"
#include "commons/monetization/Ads/AdContexts.h"
#include "commons/monetization/Ads/AdListeners.h"

namespace korvel::Commons::Monetization::Ads {

// Splits the network's calls by ad format, so that each handler depends only on the server it
// uses, while IAdServingEndPoint joins all four in one object. Load and show calls return nothing:
// their outcome comes back through the listeners handed to Initialize, which therefore has to come
// before any load whose result matters.
class IBannerServer {
public:
    virtual ~IBannerServer() = default;
    // The mediation endpoint passes refreshRate on as a number of seconds.
    virtual void LoadBanner(const std::string& adUnitId, const BannerContext& context,
                            int refreshRate) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
};

// Full-screen ads have a readiness question but no hide call; their closing is reported to the
// listener as a hidden event.
class IInterstitialServer {
public:
    virtual ~IInterstitialServer() = default;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    [[nodiscard]] virtual bool CheckInterstitialAvailability(const std::string& adUnitId) = 0;
};

class IRewardedVideoServer {
public:
    virtual ~IRewardedVideoServer() = default;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    [[nodiscard]] virtual bool CheckRewardedAvailability(const std::string& adUnitId) = 0;
};

// The names differ from the banner ones for a reason: ShowBanner and ShowMrec take the same
// argument, so under a shared name one override in the endpoint would answer both and could not
// tell the formats apart.
class IMrecServer {
public:
    virtual ~IMrecServer() = default;
    virtual void LoadMrec(const std::string& adUnitId, const MrecContext& context,
                          int refreshRate) = 0;
    virtual void ShowMrec(const std::string& adUnitId) = 0;
    virtual void HideMrec(const std::string& adUnitId) = 0;
    virtual void DestroyMrec(const std::string& adUnitId) = 0;
};

class IAdServingEndPoint : public IBannerServer,
                           public IInterstitialServer,
                           public IRewardedVideoServer,
                           public IMrecServer {
public:
    // Listeners are borrowed: they must outlive the endpoint's use of them (the ad system owns
    // both the endpoint and its handlers).
    virtual void Initialize(IAdSystemListener* listener, IBannerEventListener* bannerListener,
                            IRewardedVideoEventListener* rewardListener,
                            IInterstitialVideoEventListener* interstitialListener,
                            IMrecEventListener* mrecEventListener) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void SetConsent(const Gdpr::GdprConsent& consent) = 0;
};

}  // namespace korvel::Commons::Monetization::Ads
