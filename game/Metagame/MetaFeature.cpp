// Creation of the meta systems and the bookstore scene requests.
#include "game/Metagame/MetaFeature.h"

#include "commons/multiplecurrencysystem/MultipleCurrencySystem.h"
#include "engine/core/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/serialization/JsonFieldError.h"
#include "game/Metagame/Blueprint/MetaPluginClasses.h"
#include "game/Metagame/Bookstore/BlueprintAnalyticsForwarder.h"
#include "game/Init/GameSystemArgs.h"
#include "game/Metagame/RemoteMetaData.h"

namespace korvel::Plovets::Metagame {

using Init::GameSystemArgs;
namespace Commons = korvel::Commons;

namespace {

// The cash register's payouts as the bookstore's analytics report them.
class CashRegisterAnalytics final : public IIdleCoinGeneratorAnalytics {
public:
    explicit CashRegisterAnalytics(std::shared_ptr<Infrastructure::Analytic::MetaAnalytics> meta)
        : meta_(std::move(meta)) {}
    void CashRegisterCollected(int earnedCoins, bool multiplierUsed) override {
        meta_->CashRegisterCollected(earnedCoins, multiplierUsed);
    }

private:
    std::shared_ptr<Infrastructure::Analytic::MetaAnalytics> meta_;
};

// A cash register that could never fill, or pays nothing, is a settings mistake best named
// at start-up.
void CheckCashRegisterSettings(const std::shared_ptr<Commons::ISystemParameters>& record,
                               const std::shared_ptr<SectionDataHolder>& sections) {
    auto p = std::dynamic_pointer_cast<IdleCoinGeneratorParameters>(record);
    if (!p)
        return;
    auto refuse = [](const std::string& field, const std::string& problem) {
        throw engine::JsonFieldError("[Settings] IdleCoinGeneratorParameters.json: field '" +
                                     field + "' " + problem);
    };
    if (p->timerId.empty())
        refuse("timerId", "is empty");
    if (p->cooldown < 1)
        refuse("cooldown", "must be 1 second or more, not " + std::to_string(p->cooldown));
    if (p->currencyAmount < 0)
        refuse("currencyAmount", "must be 0 or more, not " + std::to_string(p->currencyAmount));
    if (p->rvData.rvMultiplier < 1)
        refuse("rvData.rvMultiplier",
               "must be 1 or more, not " + std::to_string(p->rvData.rvMultiplier));
    if (sections && !sections->Find(p->requiredSection))
        refuse("requiredSection", "names section '" + p->requiredSection +
                                      "', which the bookstore's sections do not hold");
}

}  // namespace

void MetaFeature::Initialize(
    std::shared_ptr<Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
        multipleCurrencySystem,
    std::shared_ptr<Commons::Monetization::IRVSystem> rvSystem,
    std::shared_ptr<Commons::LocalNotifications::INotificationSystem> localNotificationSystem,
    std::shared_ptr<Commons::TimerSystem::ITimerSystem> timerSystem,
    std::shared_ptr<Commons::Ftue::FtueSystem> ftue,
    std::shared_ptr<Commons::IapSystem::IIAPSystem> iapSystem) {
    const auto& args = *systemArgs;
    MetaSystem = Commons::MetaGame::MetaSystem::Create(
        args.At(GameSystemArgs::MetaGameSystemParameters), Blueprint::MetaPluginClasses::Table(),
        store);
    MetaSystem->Initialize();
    // The bookstore, the tasks and the rewards read one section file: they
    // share its sections, so a completion and a remote change are seen by all.
    auto bookstoreRecord = args.At(GameSystemArgs::BookstoreParameters);
    auto taskRecord = std::dynamic_pointer_cast<TaskSystemParameters>(
        args.At(GameSystemArgs::TaskSystemParameters));
    if (auto bookstoreParameters = std::dynamic_pointer_cast<BookstoreParameters>(bookstoreRecord);
        bookstoreParameters && taskRecord &&
        bookstoreParameters->SectionsFile == taskRecord->SectionsFile) {
        bookstoreParameters->Sections = taskRecord->Sections;
    }
    Bookstore = BookstoreSystem::Create(MetaSystem->LoadedPlugin(), bookstoreRecord,
                                        multipleCurrencySystem, timerSystem);
    TaskSystem = Metagame::TaskSystem::Create(store);
    TaskSystem->Initialize(args.At(GameSystemArgs::TaskSystemParameters), multipleCurrencySystem,
                           Bookstore, Bookstore);
    // Rewards and tasks read the same section file: they share its sections,
    // so a remote change and a completion are seen by both.
    auto rewardParameters = std::dynamic_pointer_cast<SectionRewardSystemParameters>(
        args.At(GameSystemArgs::SectionRewardSystemParameters));
    if (rewardParameters &&
        rewardParameters->SectionsFile == TaskSystem->Parameters().SectionsFile) {
        rewardParameters->Sections = TaskSystem->Parameters().Sections;
    }
    SectionRewardSystem = Metagame::SectionRewardSystem::Create();
    SectionRewardSystem->Initialize(rewardParameters, multipleCurrencySystem, Bookstore);
    // The wallet's read-only face cannot add; the game's wallet can.
    if (auto wallet = std::dynamic_pointer_cast<Commons::MultipleCurrencySystem::MultipleCurrencySystem>(
            multipleCurrencySystem)) {
        SectionRewardSystem->SetCurrencyGrant(
            [wallet](const std::string& currencyId, int amount) {
                (void)wallet->AddCurrency(currencyId, amount, true);
            });
    }
    WidgetSystem = Metagame::WidgetSystem::Create();
    WidgetSystem->Initialize(args.At(GameSystemArgs::WidgetSystemParameters));
    const auto& widgetSettings = WidgetSystem->Parameters();
    NoAdsBackend = std::make_shared<NoAdsWidgetBackend>(WidgetSystem, iapSystem,
                                                        widgetSettings.bannerAdRule,
                                                        widgetSettings.createNoAdsWidgetOnHome);
    MetaItemEditBackend = std::make_shared<MetaItemEditWidgetBackend>(
        WidgetSystem, Bookstore, widgetSettings.itemEditSettings);
    WidgetSystem->AddBackend(NoAdsBackend);
    WidgetSystem->AddBackend(MetaItemEditBackend);
    CheckCashRegisterSettings(args.At(GameSystemArgs::IdleCoinGeneratorParameters),
                              TaskSystem->Parameters().Sections);
    IdleCoinGenerator = Metagame::IdleCoinGenerator::Create(
        args.At(GameSystemArgs::IdleCoinGeneratorParameters),
        {multipleCurrencySystem, std::move(rvSystem), std::move(localNotificationSystem),
         timerSystem, WidgetSystem, Bookstore, ftue});
}

void MetaFeature::GameFlowStateChanged(Gameflow::GameFlowState state) {
    if (MetaItemEditBackend)
        MetaItemEditBackend->OnGameFlowStateChanged(state);
}

void MetaFeature::UiInitialization() {
    engine::GameObject* camera = engine::GameObject::FindWithTag(engine::Camera::kMainCameraTag);
    MetaSystem->SetMainCamera(camera != nullptr ? camera->GetComponent<engine::Camera>() : nullptr);
}

void MetaFeature::SupportInitialization(
    std::shared_ptr<Commons::RemoteConfig::RemoteParameterSystem> remoteParameters,
    std::shared_ptr<CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem> playerLivesSystem,
    std::shared_ptr<Infrastructure::Analytic::MetaAnalytics> pvAnalytics,
    std::shared_ptr<Infrastructure::Attribution::PlovetsAttributionSystem>
        blueprintAnalyticsProvider) {
    // Read this once: later remote changes wait for the next run.
    auto remote = std::make_shared<RemoteMetaData>();
    if (remoteParameters) {
        remoteParameters->RegisterParameterObjectForRemoteValueUpdate(remote, "", true);
    }
    TaskSystem->UpdateParametersWithRemoteData(remote->taskData);
    SectionRewardSystem->UpdateParametersWithRemoteData(remote->rewardData);
    SectionRewardSystem->SetPlayerLivesSystem(std::move(playerLivesSystem));
    // The plugin's reports go through the attribution system, which passes
    // them on to the game's meta analytics; without it, straight there.
    std::weak_ptr<Infrastructure::Analytic::Interfaces::IBlueprintAnalyticsProvider> reports;
    if (blueprintAnalyticsProvider) {
        reports = blueprintAnalyticsProvider;
    } else {
        reports = pvAnalytics;
    }
    Bookstore->IntroduceAnalytics(std::make_shared<BlueprintAnalyticsForwarder>(reports));
    if (pvAnalytics)
        IdleCoinGenerator->IntroduceAnalytics(std::make_shared<CashRegisterAnalytics>(pvAnalytics));
    IdleCoinGenerator->SupportInitialization();
    IdleCoinGenerator->TryToStartGenerating();
    // No store reports its start on the desktop yet: the no-ads widget is settled now.
    NoAdsBackend->OnIAPSystemInitialized(false);
}

namespace {

// Without a failure callback of its own a caller still hears nothing more, but
// the reason is in the log.
std::function<void(const std::string&)> OrLog(std::function<void(const std::string&)> onFailed) {
    if (onFailed) {
        return onFailed;
    }
    return [](const std::string& error) { engine::Debug::LogError(error); };
}

}  // namespace

void MetaFeature::LoadMetaScene(std::function<void()> onDone,
                                std::function<void(const std::string&)> onFailed) {
    auto bookstore = Bookstore;
    auto failed = OrLog(std::move(onFailed));
    MetaSystem->LoadPluginScene(
        [bookstore, onDone = std::move(onDone), failed] {
            // A save or section data the bookstore cannot open is the
            // caller's failure, not an exception out of the frame loop.
            try {
                bookstore->OnMetaSceneIsOpen();
            } catch (const std::exception& error) {
                failed(error.what());
                return;
            }
            if (onDone) {
                onDone();
            }
        },
        failed);
}

void MetaFeature::UnloadMetaScene(std::function<void()> onDone,
                                  std::function<void(const std::string&)> onFailed) {
    MetaSystem->DestroyPluginScene(std::move(onDone), OrLog(std::move(onFailed)));
}

}  // namespace korvel::Plovets::Metagame
