// The root of the monetization area: the wallet, the currency tracker,
// rewarded videos, purchases, forced ads, the attribution forwarder and the
// connectivity guard, created from their settings records in the start wave
// and wired to the outside services in the services wave.
#pragma once

#include <memory>
#include <string>

#include "commons/Persistence/Persistence.h"
#include "commons/SystemParameters/SystemParameterDictionary.h"
#include "commons/iapsystem/IAPSystem.h"
#include "commons/shopsystem/ShopSystem.h"
#include "engine/services/IStoreService.h"
#include "game/Monetization/Shop/ShopOfferUnlocker.h"
#include "game/Monetization/Shop/ShopRemoteSystem.h"
#include "commons/internetconnectivity/PlaneModeFighterSystem.h"
#include "commons/localnotifications/LocalNotificationSystem.h"
#include "commons/monetization/AdSupportSystem.h"
#include "commons/monetization/MonetizationSystem.h"
#include "commons/monetization/RVSystem.h"
#include "commons/multiplecurrencysystem/MultipleCurrencySystem.h"
#include "commons/piggybanksystem/PiggyBankSystem.h"
#include "commons/support/IRealTimeProvider.h"
#include "commons/support/SupportSystem.h"
#include "commons/timersystem/ITimerSystem.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelIndexProvider.h"
#include "game/CoreGameplay/Systems/LivesSystem/IPlayerLivesSystem.h"
#include "game/Infrastructure/Attribution/PlovetsAttributionSystem.h"
#include "game/Infrastructure/Developer/DebugSettingSystem.h"
#include "game/Infrastructure/Developer/DeveloperSystem.h"
#include "game/Monetization/CurrencyTracker/CurrencyTrackerSystem.h"
#include "game/Metagame/Tasks/Task.h"
#include "game/Monetization/ForcedAds/ForcedAdController.h"
#include "game/Monetization/ForcedAds/PlovetsAdRuleController.h"
#include "game/Monetization/MonetizationAnalyticsPack.h"

namespace korvel::Plovets::UI {
class ViewInitializerBase;
}

namespace korvel::Plovets::Monetization {

class MonetizationFeature {
public:
    // Keeps the dictionary and the save store the wallet lives in; creates nothing.
    MonetizationFeature(std::shared_ptr<const korvel::Commons::SystemParameterDictionary> systemArgs,
                        korvel::Commons::Persistence& store)
        : systemArgs(std::move(systemArgs)), store(store) {}
    virtual ~MonetizationFeature() = default;
    MonetizationFeature(const MonetizationFeature&) = delete;
    MonetizationFeature& operator=(const MonetizationFeature&) = delete;

    // Creates the area's systems; systemLog is the start-up log buffer the
    // forced ads are handed. The wallet is read from the store (a first start gets the
    // settings' starting amounts) and written back at once; a currency id in the booster or
    // currency-tracker settings that the wallet does not define stops the start, naming the
    // record and field.
    virtual void Initialize(
        std::shared_ptr<korvel::Commons::LocalNotifications::INotificationSystem>
            notificationSystem,
        std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider>
            levelIndexProvider,
        std::shared_ptr<Infrastructure::DebugSettingSystem> debugSettingSystem,
        std::string* systemLog);
    virtual void SupportInitialization(
        korvel::Commons::Support::SupportSystem& supportSystem,
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timerSystem,
        std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> realtimeProvider,
        std::shared_ptr<CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem> livesSystem,
        std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider>
            levelIndexProvider,
        const MonetizationAnalyticsPack& analyticsPack,
        std::shared_ptr<Infrastructure::DebugSettingSystem> debugSettingSystem,
        std::string* systemLog, UI::ViewInitializerBase* viewInitializer,
        std::shared_ptr<Infrastructure::DeveloperSystem> developerSystem);
    // Each frame from the first on, also before the services are ready.
    virtual void UpdateFrame(float deltaTime);
    // The forced ads hear that the bookstore scene was entered.
    virtual void MetaSceneLoaded();
    virtual void MetaSceneUnloaded() {}
    // The app store the purchases go through; unset before the services wave, the desktop
    // store over the data folder is made from the settings.
    void UseStoreService(std::shared_ptr<engine::IStoreService> service) {
        storeService_ = std::move(service);
    }
    [[nodiscard]] const std::shared_ptr<engine::IStoreService>& StoreService() const {
        return storeService_;
    }
    // Whether the wallet can pay the task's cost in its currency; spends nothing.
    [[nodiscard]] virtual bool TryBuy(const Metagame::Task& task) const;

    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystem>
        MultipleCurrencySystem;
    std::shared_ptr<Monetization::CurrencyTrackerSystem> CurrencyTrackerSystem;
    std::shared_ptr<korvel::Commons::Monetization::RVSystem> RVSystem;
    std::shared_ptr<korvel::Commons::IapSystem::IAPSystem> IAPSystem;
    std::shared_ptr<korvel::Commons::ShopSystem::ShopSystem> ShopSystem;
    std::shared_ptr<Monetization::ShopRemoteSystem> ShopRemoteSystem;
    std::unique_ptr<Monetization::ShopOfferUnlocker> ShopOfferUnlocker;
    std::shared_ptr<Monetization::ForcedAdController> ForcedAdController;
    std::shared_ptr<korvel::Commons::Monetization::MonetizationSystem> MonetizationSystem;
    std::shared_ptr<Monetization::PlovetsAdRuleController> AdRuleController;
    std::shared_ptr<Infrastructure::Attribution::PlovetsAttributionSystem> AttributionSystem;
    std::shared_ptr<korvel::Commons::InternetConnectivity::PlaneModeFighterSystem>
        PlaneModeFighterSystem;
    // Made in the start wave so the currency tracker holds it; set up in the services wave.
    std::shared_ptr<korvel::Commons::PiggyBankSystem::PiggyBankSystem> PiggyBankSystem;

protected:
    // The piggy bank's unlock criteria, share, capacity and currency, naming the field at fault.
    static void CheckPiggyBankSettings(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
        const korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystem& wallet);
    // Every currency id the other settings records name must be one of the wallet's.
    static void CheckCurrencyReferences(
        const korvel::Commons::SystemParameterDictionary& args,
        const korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystem& wallet);

    std::shared_ptr<const korvel::Commons::SystemParameterDictionary> systemArgs;
    korvel::Commons::Persistence& store;

private:
    // The ad system, the game's rules and the forced ads, once the ad service runs.
    void WireAds(korvel::Commons::Monetization::AdSupportSystem* adSupport,
                 const std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider>&
                     levelIndexProvider,
                 std::string* systemLog, UI::ViewInitializerBase* viewInitializer);

    // An IAP price must name a product the in-app purchases configure.
    static void CheckShopReferences(const korvel::Commons::ShopSystem::ShopSystemParameters* shop,
                                    const korvel::Commons::IapSystem::IAPSystemParameters* iap);
    // The remote pack sizes, the handlers, the shop's start and the bundle unlocker.
    void WireShop(
        const korvel::Commons::SystemParameterDictionary& args,
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timerSystem,
        std::shared_ptr<CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem> livesSystem,
        std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider>
            levelIndexProvider);
    // The store service and the in-app purchases over it.
    void WirePurchases(const korvel::Commons::SystemParameterDictionary& args);
    std::shared_ptr<engine::IStoreService> storeService_;
    // The attribution service, when it started.
    std::shared_ptr<korvel::Commons::Monetization::Attribution::AttributionSupportSystem>
        attributionSupport_;
    // The rewarded videos' rules, clock, saved record, analytics and level events.
    void WireRewardedVideos(
        const MonetizationAnalyticsPack& analyticsPack,
        std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> realtimeProvider);

    // The developer switch over the no-ads veto.
    engine::Subscription iapCheckChanged_;
    engine::Subscription levelStarted_;
    engine::Subscription levelResulted_;
};

}  // namespace korvel::Plovets::Monetization
