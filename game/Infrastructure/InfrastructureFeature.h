// The root of the infrastructure area: it creates the timers, pools,
// settings, haptics, developer tools, analytics, notifications, activity
// tracking, remote parameters and store review from their settings
// records, wires them to the outside services once those are ready, and
// steps them each frame. Every other area reaches these systems through its
// properties.
#pragma once

#include <memory>

#include "commons/Persistence/Persistence.h"
#include "commons/SystemParameters/SystemParameterDictionary.h"
#include "commons/activitytrackersystem/ActivityTrackerSystem.h"
#include "commons/analytics/Analytics.h"
#include "commons/audio/IAudioSystem.h"
#include "commons/conditionalevents/GameEventTrackingSystem.h"
#include "commons/gdpr/GdprConsent.h"
#include "commons/iapsystem/IIAPSystem.h"
#include "commons/localnotifications/LocalNotificationSystem.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/remoteconfig/RemoteParameterSystem.h"
#include "commons/support/IRealTimeProvider.h"
#include "commons/support/SupportSystem.h"
#include "commons/timersystem/TimerSystem.h"
#include "engine/services/IAdvertisingIdService.h"
#include "engine/services/IDeviceClock.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelIndexProvider.h"
#include "game/Infrastructure/Analytic/PlovetsAnalyticTracker.h"
#include "game/Infrastructure/Developer/DebugSettingSystem.h"
#include "game/Infrastructure/Developer/DeveloperSystem.h"
#include "game/Infrastructure/GameplayRecording/GameplayRecorderSystem.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/Infrastructure/Pools/PoolSystem.h"
#include "game/Infrastructure/Settings/SettingSystem.h"
#include "game/Infrastructure/StoreReview/StoreReviewSystem.h"

namespace korvel::Plovets::UI {
class ViewInitializerBase;
}

namespace korvel::Plovets::Infrastructure {

class InfrastructureFeature {
public:
    // Passed as the fan-out's debug flag.
    static constexpr bool IS_DEBUGGING_ANALYTICS = false;

    // Keeps the dictionary; creates nothing. The store keeps the timer
    // records; the device clock stamps persistent countdowns until the
    // trusted clock is known. The developer system tells test devices by the advertising id
    // (default: this desktop installation's made-up one).
    InfrastructureFeature(
        std::shared_ptr<const korvel::Commons::SystemParameterDictionary> systemArgs,
        korvel::Commons::Persistence& store,
        std::shared_ptr<const engine::IDeviceClock> deviceClock,
        std::shared_ptr<const engine::IAdvertisingIdService> advertisingId = nullptr);
    virtual ~InfrastructureFeature() = default;
    InfrastructureFeature(const InfrastructureFeature&) = delete;
    InfrastructureFeature& operator=(const InfrastructureFeature&) = delete;

    // Creates every system of the area from its settings record; a missing
    // id throws.
    virtual void Initialize();
    // Builds the pools; the composition root calls the pool system itself.
    virtual void UiInitialization();
    // Wiring that needs the outside services. A service that is not
    // registered at all throws the registry's error.
    virtual void SupportInitialization(
        korvel::Commons::Support::SupportSystem& supportSystem,
        std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> gameflowFeature,
        std::shared_ptr<korvel::Commons::IapSystem::IIAPSystem> iapSystem,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
            currencySystem,
        std::shared_ptr<korvel::Commons::Audio::IAudioSystem> audioSystem,
        UI::ViewInitializerBase* viewInitializer);
    virtual void UpdateFrame(float deltaTime);
    virtual void SetApplicationPausedState(bool pauseStatus);
    virtual void OnApplicationQuit();

    std::shared_ptr<Infrastructure::PoolSystem> PoolSystem;
    std::shared_ptr<Infrastructure::SettingSystem> SettingSystem;
    std::shared_ptr<Infrastructure::HapticSystem> HapticSystem;
    std::shared_ptr<Infrastructure::DebugSettingSystem> DebugSettingSystem;
    std::shared_ptr<Infrastructure::DeveloperSystem> DeveloperSystem;
    std::shared_ptr<Analytic::PlovetsAnalyticTracker> PlovetsAnalytics;
    std::shared_ptr<korvel::Commons::LocalNotifications::LocalNotificationSystem>
        LocalNotificationSystem;
    std::shared_ptr<korvel::Commons::ActivityTrackerSystem::ActivityTrackerSystem>
        ActivityTrackerSystem;
    std::shared_ptr<korvel::Commons::TimerSystem::TimerSystem> TimerSystem;
    std::shared_ptr<korvel::Commons::Analytics::Analytics> AnalyticsSystem;
    std::shared_ptr<korvel::Commons::ConditionalEvents::GameEventTrackingSystem>
        EventTrackingSystem;
    std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> RealtimeProvider;
    std::shared_ptr<GameplayRecording::GameplayRecorderSystem> GameplayRecorder;
    std::shared_ptr<korvel::Commons::RemoteConfig::RemoteParameterSystem> RemoteParameterSystem;

    // The consent that decides whether analytics providers are connected.
    korvel::Commons::Gdpr::GdprConsent Consent;

protected:
    std::shared_ptr<const korvel::Commons::SystemParameterDictionary> systemArgs;

private:
    korvel::Commons::Persistence& store_;
    std::shared_ptr<const engine::IDeviceClock> deviceClock_;
    std::shared_ptr<const engine::IAdvertisingIdService> advertisingId_;
    std::shared_ptr<Infrastructure::StoreReviewSystem> storeReviewSystem;
};

}  // namespace korvel::Plovets::Infrastructure
