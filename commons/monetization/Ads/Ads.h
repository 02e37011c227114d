// The ad system's state machine: checks connectivity, initialises the endpoint, lets the
// handlers load once it is ready, and starts over from the connectivity check when the endpoint
// drops out, a handler fails or the initialisation never reports back.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commons/audio/IAudioSystem.h"
#include "commons/internetconnectivity/InternetConnectionChecker.h"
#include "commons/monetization/Ads/Banners.h"
#include "commons/monetization/Ads/IAdServingEndPoint.h"
#include "commons/monetization/Ads/Interstitials.h"
#include "commons/monetization/Ads/Mrecs.h"
#include "commons/monetization/Ads/RewardedVideos.h"
#include "commons/utilities/Timer/TimeoutHandler.h"

namespace korvel::Commons::Monetization::Ads {

// Owns one handler per ad format and ties them all to a single endpoint, which reports back
// through IAdSystemListener. Progress is kept in state_, and control comes in from two sides: the
// per-frame UpdateFrame call, and callbacks such as OnSystemInitialized and InvalidateSystem. Time
// is read through the gameTime_ function rather than passed in. Callers reach the ads through
// interface pointers lent by the accessors.
class Ads final : public IAdSystemListener {
public:
    // A new Ads object starts in NotInitialized, not in Idle, although Idle has the value 0 that a
    // zero-initialised SystemState would get.
    enum class SystemState {
        Idle = 0,
        NotInitialized = 1,
        CheckingConnection = 2,
        Initializing = 3,
        Ready = 4,
        Invalidated = 5,
    };
    static constexpr float InternetCheckInterval = 2.0f;
    static constexpr float InitializationTimeout = 15.0f;
    using Logger = std::function<void(const std::string&)>;

    // gameTime reads game seconds; the checker is the one shared with the offline guard.
    Ads(std::shared_ptr<IAdServingEndPoint> endpoint, std::shared_ptr<Audio::IAudioSystem> audio,
        std::vector<std::string> bannerUnits, std::vector<std::string> interstitialUnits,
        std::vector<std::string> rewardedUnits, std::vector<std::string> mrecUnits,
        std::function<void(bool)> statusCallback,
        std::shared_ptr<InternetConnectivity::InternetConnectionChecker> checker,
        std::function<float()> gameTime);
    ~Ads() override;
    // A copy would share self_, which points at the original object, and the handlers are held by
    // unique_ptr, so the object is tied to one address.
    Ads(const Ads&) = delete;
    Ads& operator=(const Ads&) = delete;

    void SetConsent(const Gdpr::GdprConsent& consent);
    void Initialize();
    void SetAnalyticsTracker(const std::shared_ptr<IAdAnalyticsTracker>& tracker);
    void SetLogger(Logger logger);
    void UpdateFrame();
    void OnSystemInitialized() override;
    // Also the handlers' error handler.
    void InvalidateSystem();

    // The four handler accessors lend raw pointers that this object still owns; callers must not
    // delete them or keep them after it is destroyed.
    [[nodiscard]] IVideoAd* RewardedAd() const { return rewardedVideos_.get(); }
    [[nodiscard]] IVideoAd* Interstitial() const { return interstitials_.get(); }
    [[nodiscard]] IBannerAd* Banner() const { return banners_.get(); }
    [[nodiscard]] IMrecAd* Mrec() const { return mrecs_.get(); }
    [[nodiscard]] SystemState State() const { return state_; }
    [[nodiscard]] bool HasInternet() const { return hasInternetConnection_; }
    [[nodiscard]] const std::shared_ptr<InternetConnectivity::InternetConnectionChecker>&
    InternetChecker() const {
        return checker_;
    }
    [[nodiscard]] const std::shared_ptr<IAdServingEndPoint>& CurrentProvider() const {
        return endpoint_;
    }
    [[nodiscard]] bool IsInitialized() const { return isInitialized_; }

    [[nodiscard]] static const char* StateName(SystemState state);

private:
    void SetState(SystemState state);
    void SetAdHandlersSystemState(bool ready);
    void OnInitializationTimeout(const std::string& id);
    void Log(const std::string& text) const;
    // Only declared here, so calls have to stay in the translation unit that holds the definition.
    template <class F>
    void ForEachHandler(F&& f);

    // Declared before the handlers and so released after them, because handlers keep plain
    // references to server interfaces that an endpoint implements.
    std::shared_ptr<IAdServingEndPoint> endpoint_;
    std::shared_ptr<InternetConnectivity::InternetConnectionChecker> checker_;
    std::function<float()> gameTime_;
    std::unique_ptr<Banners> banners_;
    std::unique_ptr<Mrecs> mrecs_;
    std::unique_ptr<Interstitials> interstitials_;
    std::unique_ptr<RewardedVideos> rewardedVideos_;
    Utility::Timer::TimeoutHandler timeout_;
    bool hasInternetConnection_ = false;
    bool activeConnectionCheck_ = false;
    SystemState state_ = SystemState::NotInitialized;
    Logger logger_;
    std::function<void(bool)> statusCallback_;
    float lastInternetConnectionCheck_ = 0.0f;
    // Zero is also a valid clock reading, so lastInternetConnectionCheck_ alone cannot tell "never
    // checked" from "checked at 0". At time 1.0 the difference is 1.0, below the 2.0 interval,
    // whether or not a check has run.
    bool everChecked_ = false;
    bool isInitialized_ = false;
    // Connectivity answers arriving after destruction end quietly.
    std::shared_ptr<Ads*> self_ = std::make_shared<Ads*>(this);
};

}  // namespace korvel::Commons::Monetization::Ads
