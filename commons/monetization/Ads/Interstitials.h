// The interstitial handler: a shown interstitial answers true when it closes.
#pragma once

#include "commons/monetization/Ads/AdListeners.h"
#include "commons/monetization/Ads/IAdServingEndPoint.h"
#include "commons/monetization/Ads/VideoAdsBase.h"

namespace korvel::Commons::Monetization::Ads {

// Connects the VideoAdsBase flow to an interstitial server. The base's requests leave through
// RequestShow and RequestLoad, and the results return as listener events that are passed to the
// base's Handle methods. The unit on screen and its waiting callback are state shared with the
// base, and the hidden event settles both before the unit is queued for loading again.
class Interstitials final : public VideoAdsBase, public IInterstitialVideoEventListener {
public:
    Interstitials(IInterstitialServer& server, std::vector<std::string> units,
                  std::shared_ptr<Audio::IAudioSystem> audio)
        : VideoAdsBase(std::move(units), std::move(audio)), server_(server) {}

    [[nodiscard]] std::string SysName() const override { return "INTERSTITIAL"; }

    void OnInterstitialLoadFailedEvent(const std::string& unit, int errorCode) override {
        Log("Interstitial Load failed ErrCode:" + std::to_string(errorCode));
        HandleLoadFailure(unit, errorCode);
    }
    void OnInterstitialLoadedEvent(const std::string& unit) override {
        Log("Interstitial loaded");
        HandleAdLoaded(unit);
    }
    void OnInterstitialHiddenEvent(const std::string& unit) override {
        Log("Interstitial hidden");
        // The empty test matters because unitBeingDisplayed is empty when nothing is shown, so an
        // empty id would otherwise match it.
        if (!unit.empty() && unit == unitBeingDisplayed && HasWaitingCallback(unit)) {
            // Cleared before the callback runs, so that a show started from inside the callback
            // does not have its mark wiped afterwards.
            unitBeingDisplayed.clear();
            (void)HandleCallback(unit, true);
        }
        // Outside the condition on purpose: a closed ad is queued for reload even when no callback
        // was waiting for it.
        QueueReload(unit);
    }
    void OnInterstitialDisplayedEvent(const std::string&) override {
        // Only reported here; the waiting callback is not answered until the ad is hidden.
        Report("_SHOW_SUCCESS");
        Log("Interstitial displayed");
    }
    void OnInterstitialClickedEvent(const std::string&) override { Log("Interstitial clicked"); }
    void OnInterstitialAdFailedToDisplayEvent(const std::string& unit, int errorCode) override {
        Log("Failed to display ErrCode:" + std::to_string(errorCode));
        HandleDisplayFailure(unit, errorCode);
    }

protected:
    bool CheckAvailablity(const std::string& unit) override {
        return server_.CheckInterstitialAvailability(unit);
    }
    void RequestShow(const std::string& unit) override {
        // Reported before the server call, so an event the server raises during that call still
        // comes after the request in the reports.
        Report("_SHOW_REQUEST");
        server_.ShowInterstitial(unit);
    }
    void RequestLoad(const std::string& unit) override {
        Report("_BUFFER_REQUEST");
        server_.LoadInterstitial(unit);
    }

private:
    IInterstitialServer& server_;
};

}  // namespace korvel::Commons::Monetization::Ads
