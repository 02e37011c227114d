// Creation and wiring of the monetization systems.
#include "game/Monetization/MonetizationFeature.h"

#include "commons/analytics/AttributionSupportSystem.h"
#include "commons/monetization/AdSupportSystem.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/Init/GameSystemArgs.h"
#include "game/UI/PlovetsUiInitializer.h"

namespace korvel::Plovets::Monetization {

using Init::GameSystemArgs;
namespace Commons = korvel::Commons;

void MonetizationFeature::Initialize(
    std::shared_ptr<Commons::LocalNotifications::INotificationSystem> notificationSystem,
    std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> levelIndexProvider,
    std::shared_ptr<Infrastructure::DebugSettingSystem> debugSettingSystem,
    std::string* systemLog) {
    (void)notificationSystem;
    (void)levelIndexProvider;
    (void)debugSettingSystem;
    (void)systemLog;
    const auto& args = *systemArgs;
    // Every lookup throws for an id that was never registered.
    MultipleCurrencySystem =
        std::make_shared<Commons::MultipleCurrencySystem::MultipleCurrencySystem>(
            std::dynamic_pointer_cast<
                Commons::MultipleCurrencySystem::MultipleCurrencySystemParameters>(
                args.At(GameSystemArgs::NewMultipleCurrencySystemParameters)));
    CurrencyTrackerSystem = Monetization::CurrencyTrackerSystem::Create(
        args.At(GameSystemArgs::CurrencyTrackerSystemSettings));
    MonetizationSystem = Commons::Monetization::MonetizationSystem::Create(
        args.At(GameSystemArgs::MonetizationSystemParameters));
    ForcedAdController = Monetization::ForcedAdController::Create(
        args.At(GameSystemArgs::ForcedAdControllerParameters));
    // The shop comes with its offers.
    (void)args.At(GameSystemArgs::ShopSystemParameters);
    IAPSystem = std::make_shared<Commons::IapSystem::IAPSystem>();
    RVSystem = Commons::Monetization::RVSystem::Create(args.At(GameSystemArgs::RVSystemParameters));
    PlaneModeFighterSystem = Commons::InternetConnectivity::PlaneModeFighterSystem::Create(
        args.At(GameSystemArgs::PlaneModeSystemParam));
}

void MonetizationFeature::SupportInitialization(
    Commons::Support::SupportSystem& supportSystem,
    std::shared_ptr<Commons::TimerSystem::ITimerSystem> timerSystem,
    std::shared_ptr<const Commons::Support::IRealTimeProvider> realtimeProvider,
    std::shared_ptr<CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem> livesSystem,
    std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> levelIndexProvider,
    const MonetizationAnalyticsPack& analyticsPack,
    std::shared_ptr<Infrastructure::DebugSettingSystem> debugSettingSystem, std::string* systemLog,
    UI::ViewInitializerBase* viewInitializer,
    std::shared_ptr<Infrastructure::DeveloperSystem> developerSystem) {
    (void)timerSystem;
    (void)realtimeProvider;
    (void)livesSystem;
    (void)levelIndexProvider;
    (void)analyticsPack;
    (void)debugSettingSystem;
    (void)systemLog;
    (void)viewInitializer;
    (void)developerSystem;
    const auto& args = *systemArgs;
    auto adSupport =
        supportSystem.GetSystem<Commons::Monetization::AdSupportSystem>("AdSupportSystem");
    AttributionSystem = std::make_shared<Infrastructure::Attribution::PlovetsAttributionSystem>(
        supportSystem.GetSystem<Commons::Analytics::AttributionSupportSystem>(
            "AttributionSupportSystem"));
    IAPSystem->Initialize(args.At(GameSystemArgs::IAPSystemParameters));
    (void)args.At(GameSystemArgs::ShopRemoteSystemParameters);
    (void)args.At(GameSystemArgs::PiggyBankSystemParameters);
    WireAds(adSupport.get(), levelIndexProvider, systemLog, viewInitializer);
    // One connectivity checker, shared with the ad system.
    PlaneModeFighterSystem->Setup(adSupport ? adSupport->InternetChecker() : nullptr, IAPSystem,
                                  [] { return engine::Time::time(); });
    PlaneModeFighterSystem->Begin();
}

void MonetizationFeature::WireAds(
    Commons::Monetization::AdSupportSystem* adSupport,
    const std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider>&
        levelIndexProvider,
    std::string* systemLog, UI::ViewInitializerBase* viewInitializer) {
    auto* ui = dynamic_cast<UI::PlovetsUiInitializer*>(viewInitializer);
    AdRuleController = std::make_shared<Monetization::PlovetsAdRuleController>();
    AdRuleController->Initialize(IAPSystem, [ui](const std::string& id) {
        return ui != nullptr && ui->Sorbel() != nullptr && ui->Sorbel()->IsActive(id);
    });
    auto now = [] { return engine::Time::time(); };
    std::weak_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> levels =
        levelIndexProvider;
    MonetizationSystem->SetAdRules(
        ForcedAdController->BuildRules({now,
                                        [levels] {
                                            auto provider = levels.lock();
                                            return provider ? provider->LevelIndex() + 1 : 1;
                                        }},
                                       nullptr));
    auto* store = &Commons::Persistence::Instance();
    auto record = store->GetData<Commons::Monetization::MonetizationPersistence>(
        MonetizationSystem->Parameters().MonetizationPersistenceId,
        std::make_shared<Commons::Monetization::MonetizationPersistence>());
    MonetizationSystem->Initialize(nullptr, nullptr, adSupport, AdRuleController, record);
    ForcedAdController->Setup(
        MonetizationSystem.get(), systemLog, AdRuleController, store, now, [] {
            return engine::Input::GetMouseButton(0) || engine::Input::GetMouseButton(1) ||
                   engine::Input::GetMouseButton(2);
        });
}

void MonetizationFeature::UpdateFrame(float deltaTime) {
    if (IAPSystem) {
        IAPSystem->FrameStep();
    }
    RVSystem->Update();
    ForcedAdController->Update(deltaTime);
}

}  // namespace korvel::Plovets::Monetization
