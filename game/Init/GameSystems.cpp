// The composition root's waves, frame loop, pause and quit.
#include "game/Init/GameSystems.h"

#include <stdexcept>

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/Init/GameSystemArgs.h"
#include "game/Monetization/MonetizationAnalyticsPack.h"
#include "game/UI/Feedback/RewardIconPools.h"

namespace korvel::Plovets::Init {

using korvel::Commons::Utility::Debug::DebugWrapper;
namespace Commons = korvel::Commons;

// Builds the game's features and outside services and passes them to one another in three waves:
// Initialize creates and links them, UIInitialized prepares the UI and starts the services, and
// OnSupportSystemInitialization finishes the links and starts the game. The waves must run in that
// order, because each one dereferences what the one before created. Later, Update, pause and quit
// pass their calls on to the same features. The static accessors go through a single instance
// pointer, set at the end of this constructor, so a refused duplicate leaves the first object in
// place.
GameSystems::GameSystems(
    Commons::Persistence& store,
    std::shared_ptr<const Commons::Support::SupportSystemFactory> supportFactory,
    GameFeatureFactory features)
    : store_(store),
      supportFactory_(std::move(supportFactory)),
      featureFactory_(std::move(features)) {
    if (instance_ != nullptr) {
        throw std::runtime_error("Duplicate GameSystems detected. Something is wrong.");
    }
    instance_ = this;
}

GameSystems::~GameSystems() {
    // A refused duplicate does not get here, since a constructor that throws runs no destructor.
    // The pointer is cleared before the members are destroyed, so accessors called while the
    // features shut down return null.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

Commons::Support::SupportSystem* GameSystems::SupportSystem() {
    // Null has two meanings here: there is no GameSystems, or Initialize has not yet created the
    // registry. The feature accessors below behave the same way.
    return instance_ ? instance_->supportSystem_.get() : nullptr;
}

std::string& GameSystems::SystemLog() {
    if (!instance_) {
        // The log is returned by reference, so there is no null to give back as the other
        // accessors do.
        throw std::logic_error("[GameSystems] There is no GameSystems to hold the log");
    }
    return instance_->systemLog_;
}

Infrastructure::InfrastructureFeature* GameSystems::Infra() {
    return instance_ ? instance_->infra_.get() : nullptr;
}
Monetization::MonetizationFeature* GameSystems::Moneta() {
    return instance_ ? instance_->moneta_.get() : nullptr;
}
Metagame::MetaFeature* GameSystems::Meta() {
    return instance_ ? instance_->meta_.get() : nullptr;
}
CoreGameplay::CoreFeature* GameSystems::Core() {
    return instance_ ? instance_->core_.get() : nullptr;
}
Gameflow::GameflowFeature* GameSystems::Flux() {
    return instance_ ? instance_->flux_.get() : nullptr;
}

void GameSystems::Initialize(std::shared_ptr<const Commons::SystemParameterDictionary> systemArgs,
                             UI::ViewInitializerBase* viewInitializerBase,
                             std::shared_ptr<Commons::Audio::IAudioSystem> audio) {
    // Until the game has started, saves only wait: a wave that fails leaves the player's file
    // as it was, however far the start got.
    store_.HoldFileWrites(true);
    systemArgs_ = std::move(systemArgs);
    viewInitializer = viewInitializerBase;
    audioSystem = std::move(audio);

    DebugWrapper::Log("[GameSystems] Creating InfrastructureFeature");
    // All five features are created before any is initialised, because they refer to each other:
    // monetization, for one, is handed the gameflow feature, which is created last.
    infra_ = featureFactory_.infra(systemArgs_);
    DebugWrapper::Log("[GameSystems] Creating MonetizationFeature");
    moneta_ = featureFactory_.moneta(systemArgs_);
    DebugWrapper::Log("[GameSystems] Creating MetaFeature");
    meta_ = featureFactory_.meta(systemArgs_);
    DebugWrapper::Log("[GameSystems] Creating CoreFeature");
    core_ = featureFactory_.core(systemArgs_);
    DebugWrapper::Log("[GameSystems] Creating GameflowFeature");
    flux_ = featureFactory_.flux(systemArgs_);

    supportSystem_ = Commons::Support::SupportSystem::Create(
        systemArgs_->At(GameSystemArgs::SupportSystemParam), supportFactory_);
    // The subscription is made now, while the services start in UIInitialized, so the completion
    // event cannot come before its listener. The lambda holds a plain this, so it must not run
    // after this object is gone.
    supportSystem_->OnInitializationCompleted().Subscribe([this] {
        // The handler is looked up when the event fires, so it can still be set after Initialize,
        // up to the moment the services are ready.
        if (!startupFailureHandler_) {
            OnSupportSystemInitialization();
            return;
        }
        try {
            OnSupportSystemInitialization();
        } catch (const std::exception& error) {
            startupFailureHandler_(error.what());
        } catch (...) {
            startupFailureHandler_("an error that is not a std::exception");
        }
    });

    DebugWrapper::Log("[GameSystems] Initializing InfrastructureFeature");
    infra_->Initialize();
    DebugWrapper::Log("[GameSystems] Initializing MonetizationFeature");
    // flux_ is created but not yet initialised at this point, so monetization may keep the pointer
    // but should not count on gameflow being ready.
    moneta_->Initialize(infra_->LocalNotificationSystem, flux_, infra_->DebugSettingSystem,
                        &systemLog_);
    DebugWrapper::Log("[GameSystems] Initializing CoreFeature");
    // Core takes systems that belong to infrastructure and monetization, so both must have been
    // initialised before this call.
    core_->Initialize(infra_->PoolSystem, moneta_->ForcedAdController, moneta_->RVSystem,
                      moneta_->MultipleCurrencySystem, moneta_->CurrencyTrackerSystem,
                      infra_->TimerSystem, infra_->ActivityTrackerSystem, infra_->GameplayRecorder);
    DebugWrapper::Log("[GameSystems] Initializing MetaFeature");
    // Ftue() is called before gameflow's own Initialize, so it has to return something usable from
    // construction on.
    meta_->Initialize(moneta_->MultipleCurrencySystem, moneta_->RVSystem,
                      infra_->LocalNotificationSystem, infra_->TimerSystem, flux_->Ftue(),
                      moneta_->IAPSystem);
    DebugWrapper::Log("[GameSystems] Initializing GameflowFeature");
    // Gameflow comes last because it receives the other four features by reference and can then
    // find them initialised.
    flux_->Initialize(*meta_, *core_, *moneta_, *infra_, audioSystem);
    // The listener holds a weak pointer, so the subscription does not keep the meta feature alive;
    // once that is gone, state changes are ignored.
    flux_->OnGameFlowStateChanged.Subscribe(
        [meta = std::weak_ptr<Metagame::MetaFeature>(meta_)](Gameflow::GameFlowState state) {
            if (auto feature = meta.lock())
                feature->GameFlowStateChanged(state);
        });
}

void GameSystems::UIInitialized() {
    DebugWrapper::Log("[GameSystems] Main-scene wave: UI initialisation of the features");
    // The reward icon pools are registered before the pool system is initialised in the next step,
    // so that they are known when it sets itself up.
    UI::Feedback::RewardIconPools::Register(infra_->PoolSystem->Factory());
    infra_->PoolSystem->Initialize();
    core_->UiInitialization();
    meta_->UiInitialization();
    flux_->UiInitialization();
    DebugWrapper::Log("[GameSystems] Starting the outside services");
    // Analytics subscribes before the services start; if it did so afterwards, it could miss
    // services that become ready during Initialize.
    infra_->PlovetsAnalytics->SubscribeSupportInitialization(*supportSystem_);
    supportSystem_->Initialize();
}

void GameSystems::OnSupportSystemInitialization() {
    DebugWrapper::Log("[GameSystems] Services wave: every essential service is ready");
    UI::ViewInitializerBase* view = viewInitializer.Get();
    infra_->SupportInitialization(*supportSystem_, flux_, nullptr, moneta_->MultipleCurrencySystem,
                                  audioSystem, view);

    const auto& tracker = infra_->PlovetsAnalytics;
    // The pack is filled by position: core and meta analytics take the first and fifth places, and
    // the tracker itself fills the other five. Reordering the pack's fields would change which one
    // receives what.
    Monetization::MonetizationAnalyticsPack pack{
        tracker->GetCoreAnalytics(), tracker, tracker, tracker,
        tracker->GetMetaAnalytics(), tracker, tracker};
    moneta_->SupportInitialization(
        *supportSystem_, infra_->TimerSystem, infra_->RealtimeProvider, core_->PlayerLivesSystem,
        flux_, pack, infra_->DebugSettingSystem, &systemLog_, view, infra_->DeveloperSystem);
    core_->SupportInitialization(moneta_->RVSystem, moneta_->MultipleCurrencySystem,
                                 infra_->RealtimeProvider, infra_->TimerSystem,
                                 infra_->LocalNotificationSystem, flux_,
                                 tracker->GetCoreAnalytics(), tracker, tracker);
    // Meta comes after the other features so that it can take the remote parameters, the lives
    // system and the attribution system once their owners have had their services wave.
    meta_->SupportInitialization(infra_->RemoteParameterSystem, core_->PlayerLivesSystem,
                                 tracker->GetMetaAnalytics(), moneta_->AttributionSystem);
    DebugWrapper::Log("[GameSystems] Starting the game");
    // The hold on file writes is lifted after StartGame returns. If this or an earlier step
    // throws, the line that lifts it is skipped and the writes stay held.
    flux_->StartGame();
    // The saves asked for while starting are written by the next late-frame step.
    store_.HoldFileWrites(false);
}

void GameSystems::Update(float deltaTime) {
    // The services are updated before the features, so what they deliver in this frame can be seen
    // by the features in the same frame. Initialize must have run, as none of these pointers is
    // tested.
    supportSystem_->SupportUpdate(deltaTime);
    infra_->UpdateFrame(deltaTime);
    moneta_->UpdateFrame(deltaTime);
    meta_->MetaSystem->UpdateFrame();
    core_->UpdateFrame(deltaTime);
    flux_->UpdateFrame(deltaTime);
}

void GameSystems::OnApplicationPause(bool pauseStatus) {
    // Core and infrastructure are told of both pausing and resuming, and before the save, so that
    // state they change on pausing can still reach the file.
    core_->SetApplicationPausedState(pauseStatus);
    infra_->SetApplicationPausedState(pauseStatus);
    if (pauseStatus) {
        // The app may be ended in pause without another frame, so the write
        // cannot wait for a later frame as an ordinary save would.
        store_.SaveOnPauseOrQuit();
    }
}

void GameSystems::OnApplicationQuit() {
    core_->SetApplicationQuit();
    infra_->OnApplicationQuit();
    // The save comes last, after both features have handled the quit, so that changes they make to
    // the store are included.
    store_.SaveOnPauseOrQuit();
}

}  // namespace korvel::Plovets::Init
