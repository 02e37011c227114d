// The root of the meta game: the meta-plugin host, the bookstore and its
// tasks, created from their settings records in the start wave. It loads and
// unloads the bookstore scene for the game flow.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/Persistence/Persistence.h"
#include "commons/SystemParameters/SystemParameterDictionary.h"
#include "commons/ftue/FtueSystem.h"
#include "commons/iapsystem/IIAPSystem.h"
#include "commons/localnotifications/INotificationSystem.h"
#include "commons/metagame/MetaSystem.h"
#include "commons/monetization/IRVSystem.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/remoteconfig/RemoteParameterSystem.h"
#include "commons/timersystem/ITimerSystem.h"
#include "game/CoreGameplay/Systems/LivesSystem/IPlayerLivesSystem.h"
#include "game/Gameflow/GameFlowState.h"
#include "game/Infrastructure/Analytic/MetaAnalytics.h"
#include "game/Infrastructure/Attribution/PlovetsAttributionSystem.h"
#include "game/Metagame/Bookstore/BookstoreSystem.h"
#include "game/Metagame/IdleCoinGenerator/IdleCoinGenerator.h"
#include "game/Metagame/Widgets/MetaItemEditWidgetBackend.h"
#include "game/Metagame/Widgets/NoAdsWidgetBackend.h"
#include "game/Metagame/Widgets/WidgetSystem.h"
#include "game/Metagame/SectionRewards/SectionRewardSystem.h"
#include "game/Metagame/Tasks/TaskSystem.h"

namespace korvel::Plovets::Metagame {

class MetaFeature {
public:
    // Keeps the dictionary and the save store; creates nothing.
    MetaFeature(std::shared_ptr<const korvel::Commons::SystemParameterDictionary> systemArgs,
                korvel::Commons::Persistence& store)
        : systemArgs(std::move(systemArgs)), store(store) {}
    virtual ~MetaFeature() = default;
    MetaFeature(const MetaFeature&) = delete;
    MetaFeature& operator=(const MetaFeature&) = delete;

    virtual void Initialize(
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
            multipleCurrencySystem,
        std::shared_ptr<korvel::Commons::Monetization::IRVSystem> rvSystem,
        std::shared_ptr<korvel::Commons::LocalNotifications::INotificationSystem>
            localNotificationSystem,
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timerSystem,
        std::shared_ptr<korvel::Commons::Ftue::FtueSystem> ftue,
        std::shared_ptr<korvel::Commons::IapSystem::IIAPSystem> iapSystem);
    // The item-edit widget follows the game flow's states.
    virtual void GameFlowStateChanged(Gameflow::GameFlowState state);
    // Gives the meta-plugin host the scene's main camera.
    virtual void UiInitialization();
    virtual void SupportInitialization(
        std::shared_ptr<korvel::Commons::RemoteConfig::RemoteParameterSystem> remoteParameters,
        std::shared_ptr<CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem> playerLivesSystem,
        std::shared_ptr<Infrastructure::Analytic::MetaAnalytics> pvAnalytics,
        std::shared_ptr<Infrastructure::Attribution::PlovetsAttributionSystem>
            blueprintAnalyticsProvider);

    // Requests made while one runs wait their turn; each caller hears either
    // onDone or, when the scene could not be set up, onFailed with the error
    // (without onFailed the error is logged).
    virtual void LoadMetaScene(std::function<void()> onDone,
                               std::function<void(const std::string&)> onFailed = {});
    virtual void UnloadMetaScene(std::function<void()> onDone,
                                 std::function<void(const std::string&)> onFailed = {});

    std::shared_ptr<korvel::Commons::MetaGame::MetaSystem> MetaSystem;
    std::shared_ptr<BookstoreSystem> Bookstore;
    std::shared_ptr<Metagame::TaskSystem> TaskSystem;
    std::shared_ptr<Metagame::SectionRewardSystem> SectionRewardSystem;
    std::shared_ptr<Metagame::WidgetSystem> WidgetSystem;
    std::shared_ptr<NoAdsWidgetBackend> NoAdsBackend;
    std::shared_ptr<MetaItemEditWidgetBackend> MetaItemEditBackend;
    // The bookstore's cash register; it starts filling in the services wave.
    std::shared_ptr<Metagame::IdleCoinGenerator> IdleCoinGenerator;

protected:
    std::shared_ptr<const korvel::Commons::SystemParameterDictionary> systemArgs;
    korvel::Commons::Persistence& store;
};

}  // namespace korvel::Plovets::Metagame
