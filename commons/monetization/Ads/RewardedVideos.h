// The rewarded-video handler: true only when the reward is granted; a video closed before its
// reward answers false and is reported as forfeited.
#pragma once

#include "commons/monetization/Ads/AdListeners.h"
#include "commons/monetization/Ads/IAdServingEndPoint.h"
#include "commons/monetization/Ads/VideoAdsBase.h"

namespace korvel::Commons::Monetization::Ads {

// Turns the network's rewarded-ad events into one answer per show request. A request accepted by
// the base class reaches RequestShow here; afterwards the reward event answers true or the hidden
// event answers false. Whichever of the two comes first clears unitBeingDisplayed, so the other
// finds nothing left to answer. Load and failure events go on to the base class, which keeps the
// state of the units.
class RewardedVideos final : public VideoAdsBase, public IRewardedVideoEventListener {
public:
    RewardedVideos(IRewardedVideoServer& server, std::vector<std::string> units,
                   std::shared_ptr<Audio::IAudioSystem> audio)
        : VideoAdsBase(std::move(units), std::move(audio)), server_(server) {}

    [[nodiscard]] std::string SysName() const override { return "REWARDEDVIDEO"; }

    void OnRewardedAdFailedToDisplayEvent(const std::string& unit, int errorCode) override {
        Log("Failed To Display ErrCode:" + std::to_string(errorCode));
        HandleDisplayFailure(unit, errorCode);
    }
    void OnRewardedAdLoadFailedEvent(const std::string& unit, int errorCode) override {
        Log("Load Failed ErrCode:" + std::to_string(errorCode));
        HandleLoadFailure(unit, errorCode);
    }
    void OnRewardedAdReceivedRewardEvent(const std::string& unit, const Reward&) override {
        Log("Reward received");
        // Only the video on screen can grant: a repeated reward must not answer a later request.
        if (unit.empty() || unit != unitBeingDisplayed) {
            return;
        }
        // Cleared before the callback runs, so that the callback can already request another
        // video; Show would otherwise refuse it as a double play.
        unitBeingDisplayed.clear();
        Report("_REWARD_RECEIVED");
        (void)HandleCallback(unit, true);
    }
    void OnRewardedAdDisplayedEvent(const std::string&) override {
        Report("_SHOW_SUCCESS");
        Log("Reward Displayed");
    }
    void OnRewardedAdClickedEvent(const std::string&) override { Log("Rewarded ad clicked"); }
    void OnRewardedAdHiddenEvent(const std::string& unit) override {
        Log("Hidden event");
        // With unit a on screen, a reward has already emptied unitBeingDisplayed, so closing a
        // skips this branch. Without a reward it still holds a, and the request is answered false.
        if (!unit.empty() && unit == unitBeingDisplayed) {
            unitBeingDisplayed.clear();
            // The forfeit is reported only when a request was really waiting for this unit.
            if (HandleCallback(unit, false)) {
                Report("_REWARD_FORFEIT");
            }
        }
        // Stands outside the check so that a closed unit is loaded again whether or not it granted
        // its reward.
        QueueReload(unit);
    }
    void OnRewardedAdLoadedEvent(const std::string& unit) override {
        Log("Ad Loaded");
        HandleAdLoaded(unit);
    }

protected:
    bool CheckAvailablity(const std::string& unit) override {
        return server_.CheckRewardedAvailability(unit);
    }
    void RequestShow(const std::string& unit) override {
        Report("_SHOW_REQUEST");
        server_.ShowRewardedAd(unit);
    }
    void RequestLoad(const std::string& unit) override {
        Report("_BUFFER_REQUEST");
        server_.LoadRewardedAd(unit);
    }

private:
    IRewardedVideoServer& server_;
};

}  // namespace korvel::Commons::Monetization::Ads
