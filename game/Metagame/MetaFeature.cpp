// Creation of the meta systems and the bookstore scene requests.
#include "game/Metagame/MetaFeature.h"

#include "engine/core/GameObject.h"
#include "game/Init/GameSystemArgs.h"

namespace korvel::Plovets::Metagame {

using Init::GameSystemArgs;
namespace Commons = korvel::Commons;

void MetaFeature::Initialize(
    std::shared_ptr<Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
        multipleCurrencySystem,
    std::shared_ptr<Commons::Monetization::IRVSystem> rvSystem,
    std::shared_ptr<Commons::LocalNotifications::INotificationSystem> localNotificationSystem,
    std::shared_ptr<Commons::TimerSystem::ITimerSystem> timerSystem,
    std::shared_ptr<Commons::Ftue::FtueSystem> ftue,
    std::shared_ptr<Commons::IapSystem::IIAPSystem> iapSystem) {
    (void)multipleCurrencySystem;
    (void)rvSystem;
    (void)localNotificationSystem;
    (void)timerSystem;
    (void)ftue;
    (void)iapSystem;
    const auto& args = *systemArgs;
    MetaSystem = std::make_shared<Commons::MetaGame::MetaSystem>(
        std::dynamic_pointer_cast<Commons::MetaGame::MetaSystemSettings>(
            args.At(GameSystemArgs::MetaGameSystemParameters)));
    MetaSystem->Initialize();
    TaskSystem = Metagame::TaskSystem::Create(args.At(GameSystemArgs::TaskSystemParameters));
    (void)args.At(GameSystemArgs::SectionRewardSystemParameters);
    Bookstore = BookstoreSystem::Create(args.At(GameSystemArgs::BookstoreParameters));
    (void)args.At(GameSystemArgs::IdleCoinGeneratorParameters);
    (void)args.At(GameSystemArgs::WidgetSystemParameters);
}

void MetaFeature::UiInitialization() {
    MetaSystem->SetCamera(engine::GameObject::FindWithTag("MainCamera"));
}

void MetaFeature::SupportInitialization(
    std::shared_ptr<Commons::RemoteConfig::RemoteParameterSystem> remoteParameters,
    std::shared_ptr<CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem> playerLivesSystem,
    std::shared_ptr<Infrastructure::Analytic::MetaAnalytics> pvAnalytics,
    std::shared_ptr<Infrastructure::Attribution::PlovetsAttributionSystem>
        blueprintAnalyticsProvider) {
    (void)remoteParameters;
    (void)playerLivesSystem;
    (void)pvAnalytics;
    (void)blueprintAnalyticsProvider;
}

void MetaFeature::LoadMetaScene(std::function<void()> onDone) {
    auto bookstore = Bookstore;
    MetaSystem->LoadScene([bookstore, onDone = std::move(onDone)] {
        bookstore->SceneOpened();
        if (onDone) {
            onDone();
        }
    });
}

void MetaFeature::UnloadMetaScene(std::function<void()> onDone) {
    MetaSystem->DestroyScene(std::move(onDone));
}

}  // namespace korvel::Plovets::Metagame
