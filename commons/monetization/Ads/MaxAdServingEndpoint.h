// The ad-serving endpoint over the outside mediation service: forwards loads, shows and
// readiness questions, and turns the service's callbacks into calls on the ad system's
// listeners and on the registered ad-revenue listeners.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/monetization/Ads/IAdServingEndPoint.h"
#include "engine/services/IAdMediationService.h"

namespace korvel::Commons::Monetization::Ads {

// Keeps what the translation between the ad system and the service needs: the shared service, the
// listener pointers and the subscriptions that feed them. Construction connects the events, and
// Initialize then supplies the listeners and starts the SDK, so nothing reaches a handler before
// that call. The subscriptions capture this object's address, so it has to stay where it was
// built.
class MaxAdServingEndpoint final : public IAdServingEndPoint {
public:
    // One method per format, all pure, so an implementer has to answer for all four. The endpoint
    // fills adUnitId from info.adUnitId, so the two agree.
    class IAdRevenueListener {
    public:
        virtual ~IAdRevenueListener() = default;
        virtual void OnBannerAdRevenuePaid(const std::string& adUnitId,
                                           const engine::AdImpression& info) = 0;
        virtual void OnInterstitialAdRevenuePaid(const std::string& adUnitId,
                                                 const engine::AdImpression& info) = 0;
        virtual void OnRewardedAdRevenuePaid(const std::string& adUnitId,
                                             const engine::AdImpression& info) = 0;
        virtual void OnMrecAdRevenuePaid(const std::string& adUnitId,
                                         const engine::AdImpression& info) = 0;
    };

    static constexpr bool isDebuggingMediation = false;

    // sdkKey comes from the build's settings; none is built in.
    MaxAdServingEndpoint(std::shared_ptr<engine::IAdMediationService> service, std::string sdkKey);

    void Initialize(IAdSystemListener* listener, IBannerEventListener* bannerListener,
                    IRewardedVideoEventListener* rewardListener,
                    IInterstitialVideoEventListener* interstitialListener,
                    IMrecEventListener* mrecEventListener) override;
    // The answer is the service's own; it does not depend on whether Initialize was called on this
    // object.
    bool IsInitialized() const override { return service_->IsInitialized(); }
    void SetConsent(const Gdpr::GdprConsent& consent) override;

    void LoadBanner(const std::string& adUnitId, const BannerContext& context,
                    int refreshRate) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

    void ShowInterstitial(const std::string& adUnitId) override;
    void LoadInterstitial(const std::string& adUnitId) override;
    bool CheckInterstitialAvailability(const std::string& adUnitId) override;

    void ShowRewardedAd(const std::string& adUnitId) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool CheckRewardedAvailability(const std::string& adUnitId) override;

    void LoadMrec(const std::string& adUnitId, const MrecContext& context,
                  int refreshRate) override;
    void ShowMrec(const std::string& adUnitId) override;
    void HideMrec(const std::string& adUnitId) override;
    void DestroyMrec(const std::string& adUnitId) override;

    // Borrowed; kept for the endpoint's life.
    void AddAdRevenueListener(std::shared_ptr<IAdRevenueListener> listener) {
        // There is no duplicate check and no removal: a listener added twice hears of each payment
        // twice. It must not be null, because the revenue loop calls it without testing.
        revenueListeners_.push_back(std::move(listener));
    }

private:
    void Subscribe();
    void CreateView(engine::AdFormat format, const std::string& unit, Positions position,
                    int refreshRate);

    std::shared_ptr<engine::IAdMediationService> service_;
    // Kept because the key is handed to the service in Initialize, not in the constructor.
    std::string sdkKey_;
    // For this and the four pointers below, null means that the matching events are dropped. None
    // of them is owned, so the targets must live for as long as events can arrive.
    IAdSystemListener* systemListener_ = nullptr;
    IBannerEventListener* bannerListener_ = nullptr;
    IRewardedVideoEventListener* rewardListener_ = nullptr;
    IInterstitialVideoEventListener* interstitialListener_ = nullptr;
    IMrecEventListener* mrecListener_ = nullptr;
    // Shared ownership keeps a registered listener alive even if its creator lets go of it.
    std::vector<std::shared_ptr<IAdRevenueListener>> revenueListeners_;
    // Declared last and so destroyed first: the subscriptions go before the listener pointers and
    // the revenue list that their lambdas use.
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace korvel::Commons::Monetization::Ads
