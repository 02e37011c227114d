// Creation, wiring and stepping of the infrastructure systems.
#include "game/Infrastructure/InfrastructureFeature.h"

#include <string>
#include <vector>

#include "commons/gdpr/GdprConsentSupportSystem.h"
#include "commons/localnotifications/LocalNotificationsSupportSystem.h"
#include "commons/monetization/AdSupportSystem.h"
#include "commons/remoteconfig/RemoteConfigSystem.h"
#include "commons/support/RealTimeSupportSystem.h"
#include "commons/timersystem/FrameTime.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/core/Time.h"
#include "engine/services/DesktopAdvertisingIdService.h"
#include "game/Infrastructure/ActivityTracker/ActivityTrackerPersistenceController.h"
#include "game/Infrastructure/Analytic/PlovetsAnalyticSystemParameters.h"
#include "engine/services/LoggingStoreReviewService.h"
#include "engine/services/RecordingHapticService.h"
#include "game/Infrastructure/GameRemoteTargets.h"
#include "game/Infrastructure/Timers/TimerSystemPersistenceController.h"
#include "game/Init/GameSystemArgs.h"
#include "game/UI/ViewInitializerBase.h"

namespace korvel::Plovets::Infrastructure {

using Init::GameSystemArgs;
using korvel::Commons::Utility::Debug::DebugWrapper;
namespace Commons = korvel::Commons;

// Builds the infrastructure systems in one pass and connects them to outside services in a second.
// Initialize has to run first, because the later steps use the systems it makes directly.
// SupportInitialization then looks services up by string id and hands the analytics fan-out, the
// trusted clock and the notification provider to the systems that take them. After that
// UpdateFrame steps the systems that need a tick, while pause and quit events are passed to the
// recorder and the analytics tracker.
InfrastructureFeature::InfrastructureFeature(
    std::shared_ptr<const Commons::SystemParameterDictionary> args, Commons::Persistence& store,
    std::shared_ptr<const engine::IDeviceClock> deviceClock,
    std::shared_ptr<const engine::IAdvertisingIdService> advertisingId)
    : systemArgs(std::move(args)),
      store_(store),
      deviceClock_(std::move(deviceClock)),
      advertisingId_(advertisingId ? std::move(advertisingId)
                                   : std::make_shared<engine::DesktopAdvertisingIdService>()) {}

void InfrastructureFeature::Initialize() {
    const auto& args = *systemArgs;
    const auto analyticSettings = args.At(GameSystemArgs::PlovetsAnalyticSystemParameters);
    // The cast gives null when the record is empty or of another type. The recorder's limit then
    // comes from a default-built parameters object, so it gets a limit in either case.
    const auto* recordSettings =
        dynamic_cast<const Analytic::PlovetsAnalyticSystemParameters*>(analyticSettings.get());
    GameplayRecorder = GameplayRecording::GameplayRecorderSystem::Create(
        store_, static_cast<std::size_t>(recordSettings != nullptr
                                             ? recordSettings->gameplayRecordLimit
                                             : Analytic::PlovetsAnalyticSystemParameters{}
                                                   .gameplayRecordLimit));
    PlovetsAnalytics =
        Analytic::PlovetsAnalyticTracker::Create(analyticSettings, store_);
    // The start time passed here is the same realtime-since-startup reading that UpdateFrame
    // passes each frame, so both lie on one time base. Keep the two calls in step if the clock is
    // ever changed.
    TimerSystem = Commons::TimerSystem::TimerSystem::Create(
        args.At(GameSystemArgs::TimerSystemParameters),
        std::make_shared<TimerSystemPersistenceController>(store_), deviceClock_,
        engine::Time::realtimeSinceStartupAsDouble());
    ActivityTrackerSystem = Commons::ActivityTrackerSystem::ActivityTrackerSystem::Create(
        args.At(GameSystemArgs::ActivityTrackerSystemParameters),
        std::make_shared<ActivityTrackerPersistenceController>(store_));
    DeveloperSystem =
        Infrastructure::DeveloperSystem::Create(args.At(GameSystemArgs::DeveloperSystemParameters),
                                                advertisingId_);
    PoolSystem = Infrastructure::PoolSystem::Create(args.At(GameSystemArgs::PoolSystemParameters));
    // Has to be made before HapticSystem, which takes this pointer as its settings holder. In the
    // other order it would receive null and HapticsActive would stay false.
    SettingSystem =
        Infrastructure::SettingSystem::Create(args.At(GameSystemArgs::SettingSystemParameters), store_);
    RemoteParameterSystem = Commons::RemoteConfig::RemoteParameterSystem::Create(
        args.At(GameSystemArgs::RemoteSystemParameters));
    HapticSystem = Infrastructure::HapticSystem::Create(
        args.At(GameSystemArgs::HapticSystemParameters), SettingSystem,
        std::make_shared<engine::RecordingHapticService>());
    DebugSettingSystem = Infrastructure::DebugSettingSystem::Create(
        args.At(GameSystemArgs::DebugSettingSystemParameters));
    LocalNotificationSystem = Commons::LocalNotifications::LocalNotificationSystem::Create(
        args.At(GameSystemArgs::LocalNotificationSystemParameters));
    storeReviewSystem = Infrastructure::StoreReviewSystem::Create(
        args.At(GameSystemArgs::StoreReviewSystemParameters),
        std::make_shared<engine::LoggingStoreReviewService>());
    EventTrackingSystem = Commons::ConditionalEvents::GameEventTrackingSystem::Create();
}

void InfrastructureFeature::UiInitialization() {
    PoolSystem->Initialize();
}

void InfrastructureFeature::SupportInitialization(
    Commons::Support::SupportSystem& supportSystem,
    std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> gameflowFeature,
    std::shared_ptr<Commons::IapSystem::IIAPSystem> iapSystem,
    std::shared_ptr<Commons::MultipleCurrencySystem::IMultipleCurrencySystem> currencySystem,
    std::shared_ptr<Commons::Audio::IAudioSystem> audioSystem,
    UI::ViewInitializerBase* viewInitializer) {
    (void)iapSystem;
    // Without the remote service, Initialize is not called on RemoteParameterSystem and the wiring
    // simply goes on. A service that is not registered at all is different: the lookup throws, and
    // nothing below that point gets wired.
    if (auto remote = supportSystem.GetSystem<Commons::RemoteConfig::RemoteConfigSystem>(
            "RemoteConfigSystem")) {
        RemoteParameterSystem->Initialize(*remote->Factory(), GameRemoteTargets::Create(),
                                          *systemArgs);
    } else {
        DebugWrapper::LogWarning(
            "[InfrastructureFeature] Remote configuration is not ready: shipped settings kept");
    }

    // Consent is read here, before the provider list is built from it. Without analytics consent
    // the list stays empty, but the fan-out is still created, so the tracker is given a real
    // object either way. A later change to Consent does not alter the list already handed over.
    Consent = Commons::Gdpr::GdprConsentSupportSystem::GdprConsent();
    std::vector<std::string> providers;
    if (Consent.IsConsentGivenForAnalytics) {
        providers = {"AmplitudeSupportSystem", "GameAnalyticsSupportSystem"};
    }
    AnalyticsSystem = std::make_shared<Commons::Analytics::Analytics>(
        std::move(providers), supportSystem, IS_DEBUGGING_ANALYTICS);
    // Runs before the activity tracker and the recorder are given PlovetsAnalytics further down.
    // The game flow and currency pointers are copied here, not moved, because the recorder needs
    // them again at the end.
    PlovetsAnalytics->Initialize(AnalyticsSystem, gameflowFeature, SettingSystem,
                                 ActivityTrackerSystem, GameplayRecorder, currencySystem,
                                 viewInitializer);

    RealtimeProvider =
        supportSystem.GetSystem<const Commons::Support::IRealTimeProvider>("RealTimeSupportSystem");
    // The cast serves only the log line. Another kind of time provider gives null here and is
    // still used below.
    if (auto clock = std::dynamic_pointer_cast<const Commons::Support::RealTimeSupportSystem>(
            RealtimeProvider)) {
        DebugWrapper::Log(clock->UsesWebTime()
                              ? "[InfrastructureFeature] Trusted clock from a web time service"
                              : "[InfrastructureFeature] Trusted clock from the device clock");
    }
    // The timer system is handed the lookup's result even when it is null, whereas the activity
    // tracker is wired only when there is a provider.
    TimerSystem->SetRealTimeProvider(RealtimeProvider);
    if (RealtimeProvider) {
        ActivityTrackerSystem->SetHelperSystems(RealtimeProvider, PlovetsAnalytics);
    } else {
        DebugWrapper::LogError(
            "[InfrastructureFeature] no trusted clock: the activity tracker stays idle");
    }

    LocalNotificationSystem->SetNotificationProvider(
        supportSystem.GetSystem<Commons::LocalNotifications::INotificationProvider>(
            "LocalNotificationsSupportSystem"));
    if (auto ads =
            supportSystem.GetSystem<Commons::Monetization::AdSupportSystem>("AdSupportSystem")) {
        ads->SetAudioSystem(std::move(audioSystem));
    }
    // Last use of the currency and game flow pointers, so they can be moved. Moving them in an
    // earlier call would leave this one with null pointers.
    GameplayRecorder->Initialize(PlovetsAnalytics, std::move(currencySystem),
                                 std::move(gameflowFeature), RealtimeProvider);
}

void InfrastructureFeature::UpdateFrame(float deltaTime) {
    TimerSystem->Update(
        {deltaTime, engine::Time::realtimeSinceStartupAsDouble(), engine::Time::frameCount()});
    // Takes no delta because the haptic system reads its own clock. This call is what releases
    // queued haptics, so skipping it leaves them waiting and makes new requests queue behind them.
    HapticSystem->UpdateFrame();
    ActivityTrackerSystem->Update(deltaTime);
    storeReviewSystem->Update();
    EventTrackingSystem->UpdateFrame(deltaTime);
}

void InfrastructureFeature::SetApplicationPausedState(bool pauseStatus) {
    // The recorder holds PlovetsAnalytics from SupportInitialization, so it is told first here and
    // at quit. Anything it reports in response then reaches the tracker before the tracker handles
    // the event itself.
    GameplayRecorder->SetApplicationPausedState(pauseStatus);
    LocalNotificationSystem->SetApplicationPausedState(pauseStatus);
    PlovetsAnalytics->SetApplicationPausedState(pauseStatus);
}

void InfrastructureFeature::OnApplicationQuit() {
    GameplayRecorder->OnApplicationQuit();
    PlovetsAnalytics->OnApplicationQuit();
}

}  // namespace korvel::Plovets::Infrastructure
