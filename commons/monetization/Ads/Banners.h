// The banner handler: a banner load failure restarts the whole ad system.
#pragma once

#include "commons/monetization/Ads/AdDisplays.h"
#include "commons/monetization/Ads/AdEvents.h"
#include "commons/monetization/Ads/IAdServingEndPoint.h"
#include "commons/monetization/Ads/PersistentAdsBase.h"

namespace korvel::Commons::Monetization::Ads {

// Binds the shared load, show and hide logic of PersistentAdsBase to the banner calls of an
// IBannerServer. Load results come in through the listener overrides and go to the base, while
// expand, collapse and click events only write a log line. In the other direction the base calls
// the Request and Raise hooks, which lead to the server and to AdEvents.
class Banners final : public PersistentAdsBase<BannerContext, IBannerAd>,
                      public IBannerEventListener {
public:
    static constexpr float LoadTimeoutSeconds = 45.0f;

    // The base is built before server_ is bound, so its constructor must not need the server. The
    // server is borrowed and has to outlive this handler.
    Banners(IBannerServer& server, std::vector<std::string> units)
        : PersistentAdsBase(std::move(units), LoadTimeoutSeconds), server_(server) {}

    [[nodiscard]] std::string SysName() const override { return "BANNER"; }
    // The values are only stored; they take effect with the next load request, not on a banner
    // already loaded.
    void SetBannerSettings(int bannerRefreshRate, const BannerContext& context) override {
        Settings(bannerRefreshRate, context);
    }

    void OnBannerAdLoadFailedEvent(const std::string& unit, int errorCode) override {
        HandleLoadFailed(unit, errorCode);
    }
    void OnBannerAdLoadedEvent(const std::string& unit) override { HandleLoaded(unit); }
    void OnBannerAdExpandedEvent(const std::string&) override { Log("Ad expanded"); }
    void OnBannerAdCollapsedEvent(const std::string&) override { Log("Ad collapsed"); }
    void OnBannerAdClickedEvent(const std::string&) override { Log("Banner clicked"); }

protected:
    void RequestLoad(const std::string& unit, const BannerContext& context,
                     int refreshRate) override {
        server_.LoadBanner(unit, context, refreshRate);
    }
    void RequestShow(const std::string& unit) override { server_.ShowBanner(unit); }
    void RequestHide(const std::string& unit) override { server_.HideBanner(unit); }
    void RaiseShown() override { AdEvents::TriggerBannerShown(); }
    void RaiseHidden() override { AdEvents::TriggerBannerHidden(); }
    // Reached only if the failed unit was still marked as buffering, so a repeated failure report
    // with no new load in between raises no second error.
    void OnLoadFailure() override { RaiseError(); }

private:
    IBannerServer& server_;
};

}  // namespace korvel::Commons::Monetization::Ads
