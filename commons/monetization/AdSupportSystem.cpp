// Start-up and wiring of the ad service.
#include "commons/monetization/AdSupportSystem.h"

#include <stdexcept>

#include "commons/gdpr/GdprConsentSupportSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/serialization/JsonFieldReader.h"
#include "engine/services/DesktopAdMediationService.h"
#include "engine/services/ReachabilityPingService.h"

namespace korvel::Commons::Monetization {

// Builds the ad system from the settings record and the platform services, then keeps it running.
// SetParameters has to come before Init, which creates the checker and the endpoint first because
// the Ads object is built from both. Two updaters then drive it: an interval one moves the Ads
// state machine through Tick, and a per-frame one runs the connectivity checker and the mediation
// service through Pump. Results come back through the status callback and the video handlers'
// events and are passed on to this service's listeners. Ads holds the audio injector, not the
// game's audio, so the audio may be injected before or after Init.
void AdSupportSystem::AudioSystemInjector::DeactivateAudioSystem() {
    if (!audio_) {
        engine::Debug::LogWarning(
            "[AdSupport_AudioInjector] Ad system tried to use audio system before it is injected.");
        return;
    }
    audio_->DeactivateAudioSystem();
}

void AdSupportSystem::AudioSystemInjector::ReactivateAudioSystem() {
    if (!audio_) {
        engine::Debug::LogWarning(
            "[AdSupport_AudioInjector] Ad system tried to use audio system before it is injected.");
        return;
    }
    audio_->ReactivateAudioSystem();
}

AdSupportSystem::AdSupportSystem(std::shared_ptr<engine::IAdMediationService> mediation,
                                 std::shared_ptr<const engine::IReachabilityService> reachability,
                                 std::shared_ptr<engine::IPingService> ping)
    : mediation_(std::move(mediation)),
      reachability_(std::move(reachability)),
      ping_(std::move(ping)) {
    // The members are tested, not the parameters, which have been moved from by now.
    if (!mediation_) {
        mediation_ = std::make_shared<engine::DesktopAdMediationService>();
    }
    if (!ping_) {
        ping_ = std::make_shared<engine::ReachabilityPingService>(reachability_);
    }
}

AdSupportSystem::AdSupportSystem() : AdSupportSystem(nullptr, nullptr, nullptr) {}

void AdSupportSystem::Register(Support::SupportSystemFactory& factory,
                               const engine::PlatformServices& services) {
    // The creator captures its own copy of the services, so it does not depend on the caller's
    // reference still being alive when the service is made.
    factory.Register(
        FullTypeName, "",
        [services] {
            return std::make_shared<AdSupportSystem>(services.adMediation, services.reachability,
                                                     services.ping);
        },
        [](const nlohmann::json& json) -> std::shared_ptr<ISystemParameters> {
            using Record = Ads::AdSupportSystemParameters;
            return std::make_shared<Record>(
                engine::JsonFieldReader::FromJson<Record>(json, Record::TypeName));
        });
}

// Both updater callbacks capture this, so the updaters are ended and released before the members
// they use are destroyed. A handle that yields no updater is skipped.
AdSupportSystem::~AdSupportSystem() {
    for (auto* handle : {&updater_, &pump_}) {
        if (auto* updater = handle->Get()) {
            updater->End();
            updater->Release();
        }
    }
}

void AdSupportSystem::SetParameters(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
    // A record of another type casts to null, which Init then reports as missing data.
    parameters_ = std::dynamic_pointer_cast<Ads::AdSupportSystemParameters>(record);
}

void AdSupportSystem::SetAudioSystem(std::shared_ptr<Audio::IAudioSystem> audioSystem) {
    audio_->Inject(std::move(audioSystem));
}

void AdSupportSystem::Init(OnDone onDone) {
    onDone_ = std::move(onDone);
    if (!parameters_ || !parameters_->adUnitData) {
        throw std::runtime_error(
            "[AdSystem] Ad Unit data is missing. Make sure to create one in the context menus and "
            "put it under a Resources directory");
    }
    adUnits_ = parameters_->adUnitData->CurrentPlatformAdUnits();
    // Only the desktop service takes these settings; with another mediation service the cast gives
    // null and the step is skipped.
    if (auto* desktop = dynamic_cast<engine::DesktopAdMediationService*>(mediation_.get())) {
        const auto& d = parameters_->desktopMediation;
        desktop->SetSettings({d.loadDelaySeconds, d.failLoads, d.noFill, d.closeEarly,
                              d.interstitialSeconds, d.rewardedSeconds});
    }
    // The checker is timed in real seconds, while Ads below spaces its attempts in game time.
    checker_ = std::make_shared<InternetConnectivity::InternetConnectionChecker>(
        reachability_, ping_, [] { return engine::Time::realtimeSinceStartupAsDouble(); });
    endpoint_ = std::make_shared<Ads::MaxAdServingEndpoint>(mediation_, parameters_->sdkKey);
    ads_ = std::make_unique<Ads::Ads>(
        endpoint_, audio_, adUnits_.bannerAdUnits, adUnits_.interstitialAdUnits,
        adUnits_.rewardedAdUnits, adUnits_.mrecAdUnits,
        [this](bool connected) {
            // The flag follows the handlers' readiness, not the bare internet check: Ads passes
            // true on reaching Ready and false when it is invalidated from there.
            if (connected) {
                onNetworkConnected_.Raise();
            } else {
                onNetworkDisconnected_.Raise();
            }
            OnAdAvailabilityChanged.Raise();
        },
        checker_, [] { return engine::Time::time(); });
    if (!NoLogging) {
        ads_->SetLogger([](const std::string& text) { engine::Debug::Log(text); });
    }
    // The video handlers report each unit's loads and plays; the listeners only need to know
    // that something changed.
    if (auto* rewarded = dynamic_cast<Ads::VideoAdsBase*>(ads_->RewardedAd())) {
        rewardedAvailability_ = rewarded->OnUpdateAdAvailability.SubscribeScoped(
            [this](const std::string&, bool) { OnAdAvailabilityChanged.Raise(); });
    }
    if (auto* interstitial = dynamic_cast<Ads::VideoAdsBase*>(ads_->Interstitial())) {
        interstitialAvailability_ = interstitial->OnUpdateAdAvailability.SubscribeScoped(
            [this](const std::string&, bool) { OnAdAvailabilityChanged.Raise(); });
    }
    // Consent reaches the endpoint before start-up begins. One given through SetConsent wins over
    // the consent service's record.
    ads_->SetConsent(consent_.value_or(Gdpr::GdprConsentSupportSystem::GdprConsent()));
    // This only starts the connection check; the endpoint is initialised by a later Tick, once the
    // check has succeeded.
    ads_->Initialize();
    RefreshSettings();
    if (auto* mrec = ads_->Mrec()) {
        mrec->SetMrecSettings(parameters_->mrecRefreshRate, parameters_->mrecContext);
    }
    updater_ = Utility::Timer::Updater::Create("Ad System");
    if (auto* updater = updater_.Get()) {
        // With a tick every 0.2 s, a connection answer that arrives just after one tick waits
        // about 0.2 s of game time for the next to act on it.
        updater->Initialize(
            Utility::Timer::Updater::Type::Interval, [this] { Tick(); }, AdStatusUpdateInterval);
        updater->Begin();
    }
    pump_ = Utility::Timer::Updater::Create("Ad Network");
    if (auto* pump = pump_.Get()) {
        // Unscaled time keeps the mediation service moving while the game's time scale is zero.
        pump->Initialize(Utility::Timer::Updater::Type::Frame,
                         [this] { Pump(engine::Time::unscaledDeltaTime()); });
        pump->Begin();
    }
    if (onDone_) {
        // The ad system is still at its connection check here, so the receiver must not count on
        // an ad being available.
        onDone_(*this);
    }
}

void AdSupportSystem::Pump(float realDeltaTime) {
    // Pump is public and may run before Init, when there is no checker yet; the mediation service
    // exists from the constructor on.
    if (checker_) {
        checker_->Step();
    }
    mediation_->Update(realDeltaTime);
}

// Sends the record's current banner values to the handler again, and does nothing before Init.
// MREC settings are not resent here; Init hands them over once.
void AdSupportSystem::RefreshSettings() {
    if (!ads_ || !parameters_) {
        return;
    }
    if (auto* banner = ads_->Banner()) {
        banner->SetBannerSettings(parameters_->refreshRate, parameters_->bannerContext);
    }
}

}  // namespace korvel::Commons::Monetization
