// The ad service started by the support registry as "AdSupportSystem": it builds the ad system
// over the mediation endpoint, ticks it every 0.2 s of game time, and tells listeners when the
// ad network comes and goes. The registry sees it as started at once; the network comes up
// later.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "commons/audio/IAudioSystem.h"
#include "commons/gdpr/GdprConsent.h"
#include "commons/monetization/Ads/AdSupportSystemParameters.h"
#include "commons/monetization/Ads/Ads.h"
#include "commons/monetization/Ads/MaxAdServingEndpoint.h"
#include "commons/support/ISupportSystem.h"
#include "commons/support/SupportSystemFactory.h"
#include "commons/utilities/Timer/Updater.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/services/IAdMediationService.h"
#include "engine/services/IPingService.h"
#include "engine/services/IReachabilityService.h"
#include "engine/services/PlatformServices.h"

namespace korvel::Commons::Monetization {

// What the monetization system reaches through the ad service.
class IAdSupport {
public:
    virtual ~IAdSupport() = default;
    // Raised when an ad may have become available or stopped being so (a video loaded, one
    // taken or failed, the network come or gone): whoever shows availability asks again.
    engine::Event<> OnAdAvailabilityChanged;
    virtual engine::Event<>& OnNetworkConnected() = 0;
    virtual engine::Event<>& OnNetworkDisconnected() = 0;
    virtual void RefreshSettings() = 0;
    [[nodiscard]] virtual Ads::Ads* AdSystem() const = 0;
    [[nodiscard]] virtual const Ads::AdUnits& AdUnits() const = 0;
    [[nodiscard]] virtual Ads::IAdServingEndPoint* CurrentProvider() const = 0;
};

class AdSupportSystem final : public korvel::Commons::Support::ISupportSystem, public IAdSupport {
public:
    static constexpr const char* FullTypeName = "korvel.Commons.Monetization.AdSupportSystem";
    static constexpr float AdStatusUpdateInterval = 0.2f;
    static constexpr bool NoLogging = false;

    // Forwards to the game's audio once it is injected; before that it warns and does nothing.
    class AudioSystemInjector final : public Audio::IAudioSystem {
    public:
        void Inject(std::shared_ptr<Audio::IAudioSystem> audio) { audio_ = std::move(audio); }
        void DeactivateAudioSystem() override;
        void ReactivateAudioSystem() override;
        // The rest only passes through; without audio there is nothing to mute.
        [[nodiscard]] bool IsSfxMuted() const override { return audio_ && audio_->IsSfxMuted(); }
        void SetIsSfxMuted(bool muted) override {
            if (audio_) audio_->SetIsSfxMuted(muted);
        }
        [[nodiscard]] bool IsBgmMuted() const override { return audio_ && audio_->IsBgmMuted(); }
        void SetIsBgmMuted(bool muted) override {
            if (audio_) audio_->SetIsBgmMuted(muted);
        }
        void ResetSystem() override {
            if (audio_) audio_->ResetSystem();
        }
        void SfxStateToggle() override {
            if (audio_) audio_->SfxStateToggle();
        }
        void SetSfxState(bool isActive) override {
            if (audio_) audio_->SetSfxState(isActive);
        }
        void BgmStateToggle() override {
            if (audio_) audio_->BgmStateToggle();
        }
        void SetBgmState(bool isActive) override {
            if (audio_) audio_->SetBgmState(isActive);
        }

    private:
        std::shared_ptr<Audio::IAudioSystem> audio_;
    };

    // Missing services are replaced by the desktop ones (a network that is always reachable
    // only when reachability says so).
    AdSupportSystem(std::shared_ptr<engine::IAdMediationService> mediation,
                    std::shared_ptr<const engine::IReachabilityService> reachability,
                    std::shared_ptr<engine::IPingService> ping);
    AdSupportSystem();
    // Lists the service, with its settings-record reader, over the platform's services.
    static void Register(Support::SupportSystemFactory& factory,
                         const engine::PlatformServices& services);
    ~AdSupportSystem() override;
    AdSupportSystem(const AdSupportSystem&) = delete;
    AdSupportSystem& operator=(const AdSupportSystem&) = delete;

    void SetParameters(const std::shared_ptr<korvel::Commons::ISystemParameters>&) override;
    // Throws std::runtime_error when the record carries no ad-unit data.
    void Init(OnDone onDone) override;

    void SetAudioSystem(std::shared_ptr<korvel::Commons::Audio::IAudioSystem> audioSystem);
    // Unset, Init takes the consent service's record, which is known by then
    // as the ad service waits for the consent service.
    void SetConsent(const Gdpr::GdprConsent& consent) { consent_ = consent; }

    engine::Event<>& OnNetworkConnected() override { return onNetworkConnected_; }
    engine::Event<>& OnNetworkDisconnected() override { return onNetworkDisconnected_; }
    void RefreshSettings() override;
    [[nodiscard]] Ads::Ads* AdSystem() const override { return ads_.get(); }
    [[nodiscard]] const Ads::AdUnits& AdUnits() const override { return adUnits_; }
    [[nodiscard]] Ads::IAdServingEndPoint* CurrentProvider() const override {
        return ads_ ? ads_->CurrentProvider().get() : nullptr;
    }
    [[nodiscard]] std::shared_ptr<InternetConnectivity::InternetConnectionChecker> InternetChecker()
        const {
        return checker_;
    }
    [[nodiscard]] const std::shared_ptr<engine::IAdMediationService>& Mediation() const {
        return mediation_;
    }
    // Null until SetParameters was given the service's record.
    [[nodiscard]] const std::shared_ptr<Ads::AdSupportSystemParameters>& Parameters() const {
        return parameters_;
    }
    [[nodiscard]] const std::shared_ptr<Ads::MaxAdServingEndpoint>& Endpoint() const {
        return endpoint_;
    }
    // The 0.2 s tick and the per-frame pump of the network and the checker; the scene updaters
    // call these, tests may call them directly.
    void Tick() {
        if (ads_) {
            ads_->UpdateFrame();
        }
    }
    void Pump(float realDeltaTime);

private:
    std::shared_ptr<engine::IAdMediationService> mediation_;
    std::shared_ptr<const engine::IReachabilityService> reachability_;
    std::shared_ptr<engine::IPingService> ping_;
    std::shared_ptr<Ads::AdSupportSystemParameters> parameters_;
    std::shared_ptr<AudioSystemInjector> audio_ = std::make_shared<AudioSystemInjector>();
    std::shared_ptr<InternetConnectivity::InternetConnectionChecker> checker_;
    std::shared_ptr<Ads::MaxAdServingEndpoint> endpoint_;
    std::unique_ptr<Ads::Ads> ads_;
    Ads::AdUnits adUnits_;
    std::optional<Gdpr::GdprConsent> consent_;
    OnDone onDone_;
    engine::Event<> onNetworkConnected_;
    engine::Event<> onNetworkDisconnected_;
    engine::Handle<Utility::Timer::Updater> updater_;
    engine::Handle<Utility::Timer::Updater> pump_;
    engine::Subscription rewardedAvailability_;
    engine::Subscription interstitialAvailability_;
};

}  // namespace korvel::Commons::Monetization
