// The game flow's start and its state changes.
#include "game/Gameflow/GameflowFeature.h"

#include <stdexcept>
#include <string>

#include "commons/localnotifications/LocalNotificationsSupportSystem.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/CoreGameplay/PersistenceData.h"
#include "game/Gameflow/FtueFlow/Commands/GameFtueCommands.h"
#include "game/Gameflow/FtueFlow/FtueInterrupts.h"
#include "game/Gameflow/FtueFlow/RecordingPlovetsFtueControl.h"
#include "game/Gameflow/FtueFlow/Triggers/GameTriggerKeywords.h"
#include "game/Gameflow/NarrativeWrapper.h"
#include "game/Gameflow/GameFx/GameSoundHandlers.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystemArgs.h"
#include "game/Init/GameSystems.h"
#include "game/Metagame/MetaFeature.h"
#include "game/Monetization/MonetizationFeature.h"

namespace korvel::Plovets::Gameflow {

using CoreGameplay::PersistenceData;
using Init::GameSystemArgs;
using korvel::Commons::Utility::Debug::DebugWrapper;
namespace Commons = korvel::Commons;

// Needs `store` to outlive this object, since only a reference is kept. `args` is moved into
// `systemArgs` first, so the later lines must read the member and not the emptied parameter. No
// shared pointer owns the object yet, so callbacks built on `weak_from_this()` have to wait for
// the later methods.
GameflowFeature::GameflowFeature(std::shared_ptr<const Commons::SystemParameterDictionary> args,
                                 Commons::Persistence& store,
                                 std::shared_ptr<const engine::IDeviceClock> deviceClock)
    : systemArgs(std::move(args)), store_(store) {
    // The member already starts as Uninitialized, so this call serves to log it. Nobody can have
    // subscribed to the event yet, and this state leaves the UI input alone.
    SetGameFlow(GameFlowState::Uninitialized);
    levelIndex_ = ReadLevelIndex(0);
    ftue = Commons::Ftue::FtueSystem::Create(systemArgs->At(GameSystemArgs::FtueSystemParameters));
    // A headless run's clock, so that runs with the same input write the same save.
    if (deviceClock) {
        // The lambda shares ownership of the clock, so the caller may drop its own pointer. With a
        // null clock the tutorial engine keeps the one it was created with.
        ftue->SetLocalClock([deviceClock] { return deviceClock->ToLocal(deviceClock->UtcNow()); });
    }
    narrative = Commons::Narrative::NarrativeSystem::Create(
        systemArgs->At(GameSystemArgs::NarrativeSystemParameters));
    fx = Commons::Fx::FxSystem::Create(systemArgs->At(GameSystemArgs::FxSystemParameters), &store_);
}

int GameflowFeature::ReadLevelIndex(int fallback) {
    // The validator answers nullopt to accept a value and a reason to reject it. So 0 and 99999999
    // pass, while -1 and 100000000 are turned down and give `fallback`. The constructor falls back
    // to 0; the later callers pass the current index, so a damaged value met during a run leaves
    // the player at the same level.
    return store_.GetCheckedData<std::int32_t>(
        PersistenceData::LevelIndex, fallback,
        [](const std::int32_t& index) -> std::optional<std::string> {
            if (index >= 0 && index <= MaxLevelIndex)
                return std::nullopt;
            return "level index " + std::to_string(index) + " is outside 0 to " +
                   std::to_string(MaxLevelIndex);
        });
}

// Must run before StartGame and the level and bookstore commands, most of which use `meta`,
// `core`, `moneta` or `infra` without a null check.
void GameflowFeature::Initialize(Metagame::MetaFeature& metaFeature,
                                 CoreGameplay::CoreFeature& coreFeature,
                                 Monetization::MonetizationFeature& monetaFeature,
                                 Infrastructure::InfrastructureFeature& infraFeature,
                                 std::shared_ptr<Commons::Audio::IAudioSystem> audioSystem) {
    meta = &metaFeature;
    core = &coreFeature;
    moneta = &monetaFeature;
    infra = &infraFeature;
    narrative->Initialize();
    // Listed levels hold their clock while a tutorial runs.
    if (core->LevelManager) {
        // The query holds the tutorial engine weakly, so the level clock does not keep it alive.
        // Once the engine is gone the answer is false, as when no tutorial runs.
        core->LevelManager->GetStageController().TimeController().SetTutorialQuery(
            [system = std::weak_ptr<Commons::Ftue::FtueSystem>(ftue)] {
                const auto tutorials = system.lock();
                return tutorials != nullptr && tutorials->HasActiveFtue();
            });
    }
    // The handlers receive the address of the event member, not a copy, so they hear the changes
    // that SetGameFlow raises on this very object.
    GameFx::GameSoundHandlers::AttachServices(*fx, {&OnGameFlowStateChanged, infra->TimerSystem});
    fx->Initialize(std::move(audioSystem));
}

// Gathers what the tutorial engine needs and starts it last. It has to follow SetView, because
// this is where the installed control is handed to the engine, and Initialize, because `meta` and
// `infra` are read here. Either of those two may still be null: the parts that depend on them are
// then left out.
void GameflowFeature::UiInitialization() {
    namespace Triggers = FtueFlow::Triggers;
    Triggers::TriggerContext context;
    // The index is asked for each time a trigger needs it, so a level won later is seen without
    // registering again. This and the next two callbacks hold the flow weakly and give a neutral
    // value (0, 0 and Uninitialized) once it is gone.
    context.LevelIndex = [self = weak_from_this()] {
        const auto flow = self.lock();
        return flow ? flow->LevelIndex() : 0;
    };
    context.LevelStage = [self = weak_from_this()] {
        const auto flow = self.lock();
        return flow ? flow->LevelStage() : 0;
    };
    context.FlowState = [self = weak_from_this()] {
        const auto flow = self.lock();
        return flow ? flow->GameFlow() : GameFlowState::Uninitialized;
    };
    context.GameClock = [] { return engine::Time::timeAsDouble(); };
    // Unlike the callbacks around it, this is read once, now. A bookstore created after this point
    // would not reach the triggers.
    context.Bookstore = meta != nullptr ? meta->Bookstore : nullptr;
    // Fetched on demand because the engine is only initialised at the end of this method, after
    // the keywords have been registered.
    context.FtuePersistence = [system = std::weak_ptr<Commons::Ftue::FtueSystem>(ftue)] {
        const auto engine = system.lock();
        return engine ? engine->Persistence() : nullptr;
    };
    const auto tracking = infra != nullptr ? infra->EventTrackingSystem : nullptr;
    if (tracking) {
        tracking->RegisterKeywordSet(Triggers::GameTriggerKeywords::AssemblyName,
                                     Triggers::GameTriggerKeywords::NamespaceName,
                                     Triggers::GameTriggerKeywords::Set(context));
    }
    FtueFlow::Commands::GameFtueCommands::Services commands;
    commands.flowStateChanged = &OnGameFlowStateChanged;
    // The notification service is ready only once the outside services have started.
    commands.notifications =
        []() -> std::shared_ptr<Commons::LocalNotifications::INotificationProvider> {
        // The lookup is repeated on each call, so a null answer given too early does not stick. A
        // missing registry and a failed lookup both come out as null, and the exception stops here
        // instead of reaching the tutorial command.
        auto* registry = Init::GameSystems::SupportSystem();
        if (registry == nullptr) {
            return nullptr;
        }
        try {
            return registry->GetSystem<Commons::LocalNotifications::LocalNotificationsSupportSystem>(
                "LocalNotificationsSupportSystem");
        } catch (const std::exception&) {
            return nullptr;
        }
    };
    ftue->RegisterCommandSet(FtueFlow::Commands::GameFtueCommands::AssemblyName,
                             FtueFlow::Commands::GameFtueCommands::NamespaceName,
                             FtueFlow::Commands::GameFtueCommands::Set(std::move(commands)));
    // A run without a UI (tests of the features alone) acts on a recording control.
    if (!ftueControl) {
        ftueControl = std::make_shared<FtueFlow::RecordingPlovetsFtueControl>();
    }
    // A flow that is over leaves no interrupt armed and no game flow parked.
    ftueEnded_ = FtueFlow::FtueInterrupts::ReleaseWhenFlowsEnd(*ftue);
    // A tutorial may hold a new section's opening back until it has introduced it.
    if (meta != nullptr && meta->Bookstore) {
        // `rest` is the remainder of the section's opening. On false it has not been touched here;
        // on true it has been moved into the interrupt, which now decides when it runs. The lambda
        // captures nothing, so it does not depend on the flow's lifetime.
        meta->Bookstore->SetUnlockInterrupt([](std::function<void()> rest) {
            auto& interrupts = FtueFlow::FtueInterrupts::Instance();
            if (!interrupts.IsArmed(FtueFlow::Domain::FtueInterruptTypes::NewSectionUnlockInterrupt)) {
                return false;
            }
            interrupts.SetBreakableInterrupt(
                FtueFlow::Domain::FtueInterruptTypes::NewSectionUnlockInterrupt, std::move(rest));
            return true;
        });
    }
    // Comes last so that the keywords, the commands and the control are in place when the engine
    // starts. `tracking` may be null here. Until this call UpdateFrame skips the engine.
    ftue->Initialize(tracking, ftueControl, std::make_shared<NarrativeWrapper>(narrative), nullptr,
                     store_, PersistenceData::FtueSystemPersistence);
}

int GameflowFeature::LevelStage() const {
    return core != nullptr && core->LevelManager ? core->LevelManager->StageNumber() : 0;
}

// Calls `shared_from_this()`, so the object must already be owned by a shared pointer. The level
// manager gets the view as a raw pointer, which `CoreView` keeps alive, and this object as its
// source of the level index.
void GameflowFeature::StartGame() {
    core->LevelManager->SetView(CoreView.get());
    core->LevelManager->Initialize(shared_from_this());
    // With a start-up level of 5, indices 0 to 4 go straight into a level and 5 is the first to
    // open the bookstore.
    if (levelIndex_ < meta->Bookstore->BookstoreStartupLevel()) {
        StartWithTheLevel();
    } else {
        LoadMetaScene();
    }
}

void GameflowFeature::StartWithTheLevel() {
    // Set before the level begins, so the CoreLoaded from the callback follows it even if the
    // level were ready at once.
    SetGameFlow(GameFlowState::LoadingCore);
    core->LevelManager->LevelProcessBegin([self = weak_from_this()] {
        if (auto flow = self.lock()) {
            flow->SetGameFlow(GameFlowState::CoreLoaded);
        }
    });
    if (CoreView) {
        CoreView->OnGoingIntoLevel();
    }
}

// The state stays LoadingMeta, with the input off, until one of the two callbacks arrives. Success
// ends in MetaLoaded; failure goes through OnMetaSceneFailed into a level. Both hold the flow
// weakly and do nothing to it once it has been destroyed.
void GameflowFeature::LoadMetaScene() {
    SetGameFlow(GameFlowState::LoadingMeta);
    meta->LoadMetaScene(
        [self = weak_from_this()] {
            auto flow = self.lock();
            if (!flow) {
                return;
            }
            flow->moneta->MetaSceneLoaded();
            if (flow->CoreView) {
                flow->CoreView->OnExitedTheLevel();
            }
            // Set last, so the input comes back only after monetization and the view have been
            // told about the scene.
            flow->SetGameFlow(GameFlowState::MetaLoaded);
        },
        [self = weak_from_this()](const std::string& error) {
            if (auto flow = self.lock()) {
                flow->OnMetaSceneFailed(error);
            }
        });
}

void GameflowFeature::OnMetaSceneFailed(const std::string& error) {
    // A bookstore that cannot open (a save naming a section the data lacks,
    // broken section data) must not leave the player on a loading screen with
    // the input off: its scene goes and the next level is played instead.
    // The save is left as it is.
    DebugWrapper::LogError("[GameflowFeature] The bookstore could not open, so the next level "
                           "starts instead: " + error);
    ++metaSceneFailures;
    // Both outcomes lead to StartWithTheLevel, so a failed unload does not strand the player
    // either. No state is set in between: the flow goes from LoadingMeta to LoadingCore and the
    // input stays off throughout.
    meta->UnloadMetaScene(
        [self = weak_from_this()] {
            if (auto flow = self.lock()) {
                flow->StartWithTheLevel();
            }
        },
        [self = weak_from_this()](const std::string& unloadError) {
            DebugWrapper::LogError("[GameflowFeature] The bookstore scene could not be unloaded: " +
                                   unloadError);
            if (auto flow = self.lock()) {
                flow->StartWithTheLevel();
            }
        });
}

void GameflowFeature::UpdateFrame(float deltaTime) {
    // Frames may come in before UiInitialization has started the engine; those are passed over.
    if (ftue->IsInitialized()) {
        ftue->UpdateFrame(deltaTime);
    }
}

// Only the narrative system receives its view here. The other two are just stored:
// UiInitialization passes on the control and StartGame the level view, so both must come after
// this call.
void GameflowFeature::SetView(
    std::shared_ptr<CoreGameplay::Systems::LevelManagers::ICoreGameplayView> view,
    std::shared_ptr<Commons::Ftue::IFtueControl> control,
    std::shared_ptr<Commons::Narrative::INarrativeView> narrativeView) {
    CoreView = std::move(view);
    ftueControl = std::move(control);
    narrative->SetView(std::move(narrativeView));
}

void GameflowFeature::RequestStandardLevelIndexIncrease() {
    // An index of 7 becomes 8, which StandardLevelNumber shows as 9. The new value is put into the
    // store, but no file save is requested here.
    levelIndex_ += 1;
    store_.SetData<std::int32_t>(PersistenceData::LevelIndex, levelIndex_);
}

bool GameflowFeature::PlaySavedLevelIndex() {
    // Read before the checks, so the new index counts even when the answer is false and no level
    // is running.
    levelIndex_ = ReadLevelIndex(levelIndex_);
    // CoreLoaded alone is not enough, because the level scene is also there before a level has
    // started or after it has ended; the level manager must report Started as well.
    if (gameFlow != GameFlowState::CoreLoaded || core == nullptr || !core->LevelManager ||
        core->LevelManager->State() != CoreGameplay::Systems::LevelManagers::LevelState::Started) {
        return false;
    }
    ChangeLevel({});
    return true;
}

namespace {

// Leaves out a default case so that a compiler can warn about a state added to the enum but not
// here. A value outside the enum falls through to the throw.
const char* StateName(GameFlowState state) {
    switch (state) {
        case GameFlowState::Uninitialized:
            return "Uninitialized";
        case GameFlowState::LoadingCore:
            return "LoadingCore";
        case GameFlowState::CoreLoaded:
            return "CoreLoaded";
        case GameFlowState::LoadingMeta:
            return "LoadingMeta";
        case GameFlowState::MetaLoaded:
            return "MetaLoaded";
    }
    throw std::out_of_range("[GameflowFeature] Unknown game flow state " +
                            std::to_string(static_cast<int>(state)));
}

}  // namespace

// The name is looked up first, so an unknown state throws before anything has changed. The member
// is set before the event is raised, so handlers that ask GameFlow() see the new state. The input
// is switched last, which means handlers still run under the previous input setting.
void GameflowFeature::SetGameFlow(GameFlowState state) {
    DebugWrapper::Log(std::string("[GameflowFeature] Game flow state ") + StateName(state));
    gameFlow = state;
    OnGameFlowStateChanged.Raise(state);
    switch (state) {
        case GameFlowState::LoadingCore:
        case GameFlowState::LoadingMeta:
            SwitchUiInput(false);
            break;
        case GameFlowState::CoreLoaded:
        case GameFlowState::MetaLoaded:
            SwitchUiInput(true);
            break;
        case GameFlowState::Uninitialized:
            break;
    }
}

void GameflowFeature::SwitchUiInput(bool on) {
    // The raycaster is searched for only while the handle is empty, then reused. If none is found
    // the call has no effect, and the next state change searches again.
    if (inputSystem.Get() == nullptr) {
        inputSystem = engine::Object::FindObjectOfType<engine::GraphicRaycaster>(true);
    }
    if (auto* dispatcher = inputSystem.Get()) {
        dispatcher->SetEnabled(on);
    }
}

// A missing core or lives system counts as a refusal. StartGame and the recovery in
// OnMetaSceneFailed go into a level without asking this.
bool GameflowFeature::CanStartLevel() const {
    return core != nullptr && core->PlayerLivesSystem != nullptr &&
           core->PlayerLivesSystem->CanStartLevel();
}

void GameflowFeature::PlayButtonCommand(std::function<void()> onSuccessCallback) {
    if (!CanStartLevel()) {
        return;
    }
    // The developer menu may have changed the saved index.
    levelIndex_ = ReadLevelIndex(levelIndex_);
    // Set before the unload begins, so the input is off for the whole way from the bookstore to
    // the loaded level.
    SetGameFlow(GameFlowState::LoadingCore);
    meta->UnloadMetaScene([self = weak_from_this(), onSuccess = std::move(onSuccessCallback)] {
        auto flow = self.lock();
        if (!flow) {
            return;
        }
        flow->core->LevelManager->LevelProcessBegin([self] {
            if (auto loaded = self.lock()) {
                loaded->SetGameFlow(GameFlowState::CoreLoaded);
            }
        });
        // Reports that the bookstore is gone and the level has been told to begin. It does not
        // wait for CoreLoaded, which the callback above sets on its own.
        if (onSuccess) {
            onSuccess();
        }
        if (flow->CoreView) {
            flow->CoreView->OnGoingIntoLevel();
        }
        flow->moneta->MetaSceneUnloaded();
    });
}

void GameflowFeature::ReturnToMetaCommand(std::function<void()> action) {
    // The level is ended before `action` runs, and the bookstore starts loading only after it.
    // QuitLevelCommand keeps the same order but also reports an abandoned level.
    core->LevelManager->LevelProcessEnd();
    if (action) {
        action();
    }
    LoadMetaScene();
}

void GameflowFeature::OnCompleteTaskCommand(const std::shared_ptr<Metagame::Task>& task,
                                            const std::function<void(bool)>& onResultCallback) {
    // A null task is answered like one that is too expensive, without asking monetization.
    const bool affordable = task != nullptr && moneta->TryBuy(*task);
    if (onResultCallback) {
        onResultCallback(affordable);
    }
    if (affordable) {
        // Created only after the caller has had its answer. The task stays pending until
        // OnPlaceMetaObjectCommand completes it.
        meta->TaskSystem->CreatePendingTask(task);
    }
}

void GameflowFeature::OnPlaceMetaObjectCommand() {
    // The placed item is committed before the pending task that asked for it is closed.
    meta->Bookstore->CommitCreate();
    meta->TaskSystem->CompletePendingTask();
}

void GameflowFeature::SetToItemCustomization() { meta->Bookstore->StartItemCustomization(); }

void GameflowFeature::OnCommitEditCommand(const std::function<void(bool, int)>& commitResult) {
    meta->Bookstore->CommitEdit(commitResult);
}

void GameflowFeature::OnRevertEditCommand() { meta->Bookstore->RevertEdit(); }

// Undoes the item being created; the pending task is not touched here.
void GameflowFeature::OnForfeitPlacement() { meta->Bookstore->RevertCreate(); }

void GameflowFeature::OnItemPurchaseAttempt(
    const korvel::Commons::MetaGame::Blueprint::UnlockData& unlockData, bool isCreating,
    std::function<void(bool, int)> commitEditResult, std::function<void(bool)> onPurchaseResult) {
    using korvel::Commons::MetaGame::Blueprint::ItemOptionUnlockTypes;
    if (unlockData.UnlockType != ItemOptionUnlockTypes::RewardedVideo) {
        return;
    }
    // An unwatched video answers `onPurchaseResult(false)` whether creating or editing. A watched
    // one answers through `commitEditResult` alone when editing; when creating, it answers
    // `onPurchaseResult(true)` and then places the item. Either callback may have to wait for the
    // video, so both are moved into the lambda.
    moneta->RVSystem->WatchRewardedVideo(
        korvel::Commons::Monetization::RVType::UnlockObject,
        [self = weak_from_this(), isCreating, commitEditResult = std::move(commitEditResult),
         onPurchaseResult = std::move(onPurchaseResult)](bool watched) {
            auto flow = self.lock();
            if (!flow) {
                return;
            }
            if (!watched) {
                if (onPurchaseResult) {
                    onPurchaseResult(false);
                }
                return;
            }
            if (!isCreating) {
                flow->OnCommitEditCommand(commitEditResult);
                return;
            }
            if (onPurchaseResult) {
                onPurchaseResult(true);
            }
            flow->OnPlaceMetaObjectCommand();
        });
}

void GameflowFeature::QuitLevelCommand(std::function<void()> onSuccessCallback) {
    core->LevelManager->LevelProcessEnd();
    // The activity tracker, the analytics and the lives system are optional and are skipped when
    // absent. All of them hear of the quit before the caller's callback runs and the bookstore
    // starts loading.
    if (infra->ActivityTrackerSystem) {
        infra->ActivityTrackerSystem->LevelQuit();
    }
    if (infra->PlovetsAnalytics && infra->PlovetsAnalytics->GetCoreAnalytics()) {
        infra->PlovetsAnalytics->GetCoreAnalytics()->LevelQuit();
    }
    if (core->PlayerLivesSystem) {
        core->PlayerLivesSystem->PlayerQuitLevel();
    }
    if (onSuccessCallback) {
        onSuccessCallback();
    }
    LoadMetaScene();
}

// Swaps the level inside the loaded scene, so no game flow state is set here. When the lives
// system refuses, `action` is not called either.
void GameflowFeature::ChangeLevel(std::function<void()> action) {
    if (!CanStartLevel()) {
        return;
    }
    core->LevelManager->PrepareNextLevel();
    if (action) {
        action();
    }
}

void GameflowFeature::RestartLevel(std::function<void()> action) {
    // Does the same as NextLevelCommand. What sets a won level apart is `levelIndex_`, which
    // RequestStandardLevelIndexIncrease raises separately.
    ChangeLevel(std::move(action));
}

void GameflowFeature::NextLevelCommand(std::function<void()> action) {
    ChangeLevel(std::move(action));
}

void GameflowFeature::CompleteStashOperation() {
    // Moved out and cleared before the call, so a callback that starts another stash or restore
    // can store its own without losing it afterwards. The explicit null is needed because a
    // moved-from std::function is not guaranteed to be empty. A second completion finds nothing
    // and does nothing.
    auto callback = std::move(onStashRestoreOperationCompleted);
    onStashRestoreOperationCompleted = nullptr;
    if (callback) {
        callback();
    }
}

void GameflowFeature::StashLoadedState(std::function<void()> loadedStateStashed) {
    onStashRestoreOperationCompleted = std::move(loadedStateStashed);
    auto done = [self = weak_from_this()] {
        if (auto flow = self.lock()) {
            flow->CompleteStashOperation();
        }
    };
    // Stashing leaves `gameFlow` as it was. RestoreStashedState depends on this: it switches on
    // the same value to know which scene to bring back.
    switch (gameFlow) {
        case GameFlowState::CoreLoaded:
            core->LevelManager->ForceLevelProcessEnd(done);
            break;
        case GameFlowState::MetaLoaded:
            meta->UnloadMetaScene(done);
            break;
        case GameFlowState::Uninitialized:
        case GameFlowState::LoadingCore:
        case GameFlowState::LoadingMeta:
            break;
        default:
            throw std::out_of_range("[GameflowFeature] Unknown game flow state " +
                                    std::to_string(static_cast<int>(gameFlow)));
    }
}

void GameflowFeature::RestoreStashedState(std::function<void()> restoreCompleted) {
    // Stash and restore share this one slot, so a restore begun before a stash has completed
    // replaces the stash's callback.
    onStashRestoreOperationCompleted = std::move(restoreCompleted);
    switch (gameFlow) {
        case GameFlowState::CoreLoaded:
            // Whatever is left of the stashed level scene goes first (at once when the stash
            // already ended it); the level is then rebuilt, and only that completes the restore.
            core->LevelManager->ForceLevelProcessEnd([self = weak_from_this()] {
                auto flow = self.lock();
                if (!flow) {
                    return;
                }
                // Begun inside the end callback so that the old level is gone before the new one
                // is built.
                flow->core->LevelManager->LevelProcessBegin([self] {
                    if (auto rebuilt = self.lock()) {
                        // Repeats a state that has not changed, which raises the event again and
                        // switches the input on for the rebuilt scene before the caller is told.
                        rebuilt->SetGameFlow(GameFlowState::CoreLoaded);
                        rebuilt->CompleteStashOperation();
                    }
                });
            });
            if (CoreView) {
                CoreView->OnGoingIntoLevel();
            }
            break;
        case GameFlowState::MetaLoaded:
            // Goes to `meta` directly and not through this class's LoadMetaScene, so the state
            // stays MetaLoaded, no event is raised, and neither monetization nor the view is told
            // of a new arrival.
            meta->LoadMetaScene([self = weak_from_this()] {
                if (auto flow = self.lock()) {
                    flow->CompleteStashOperation();
                }
            });
            break;
        case GameFlowState::Uninitialized:
        case GameFlowState::LoadingCore:
        case GameFlowState::LoadingMeta:
            break;
        default:
            throw std::out_of_range("[GameflowFeature] Unknown game flow state " +
                                    std::to_string(static_cast<int>(gameFlow)));
    }
}

}  // namespace korvel::Plovets::Gameflow
