// The tutorial engine's initialisation, triggers, starts, ends and resumes.
#include "commons/ftue/FtueSystem.h"

#include <algorithm>
#include <exception>

#include "commons/ftue/Commands/BuiltinCommands.h"
#include "commons/ftue/FtueScriptChecker.h"
#include "commons/ftue/FtueScriptParser.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/services/DesktopDeviceClock.h"

namespace korvel::Commons::Ftue {

using korvel::Commons::ConditionalEvents::EventLoadSettings;
using korvel::Commons::Utility::Debug::DebugWrapper;

// Runs tutorial flows one at a time, from trigger to saved completion. Initialize reads the saved
// record, builds the two processors, loads the command sets, links unfinished flows to their
// triggers and then resumes at most one saved flow; each stage needs the ones before it. A trigger
// arrives in OnEventStatusUpdated, which starts its flow or queues it while activeFtue is set. The
// flow processor reports the end or failure of a run through callbacks, and UpdateFrame drives the
// commands and then starts queued flows.
std::shared_ptr<FtueSystem> FtueSystem::Create(const std::shared_ptr<ISystemParameters>& systemArg) {
    isCreated_ = true;
    return std::make_shared<FtueSystem>(std::dynamic_pointer_cast<FtueSystemParameters>(systemArg));
}

FtueSystem::FtueSystem(std::shared_ptr<FtueSystemParameters> params)
    : parameters(std::move(params)),
      gameClock_([] { return engine::Time::timeAsDouble(); }),
      localClock_([] {
          const engine::DesktopDeviceClock clock;
          return clock.ToLocal(clock.UtcNow());
      }),
      scriptSource_([](const std::string& name) -> std::optional<std::string> {
          if (auto asset = engine::Resources::LoadTextAsset(name)) {
              return asset->text();
          }
          return std::nullopt;
      }) {
    // The lambda reads gameClock_ when it is called, so a clock given later through SetGameClock
    // is the one used. It captures this, so the engine must stay at its address, which the deleted
    // copy operations help to keep.
    commandSets_.Register("", Commands::BuiltinCommands::NamespaceName,
                          Commands::BuiltinCommands::Set([this] { return gameClock_(); }));
}

FtueSystem::~FtueSystem() {
    // The listener calls back into this object, so it must be gone before the members are
    // destroyed. The token is empty when Initialize was not called or stopped before the listener
    // was added.
    if (eventTrackingSystem && listenerToken_) {
        eventTrackingSystem->RemoveListener(TutorialEventClass, *listenerToken_);
    }
}

void FtueSystem::RegisterCommandSet(const std::string& assemblyName,
                                    const std::string& namespaceName, FtueCommandSet set) {
    commandSets_.Register(assemblyName, namespaceName, std::move(set));
}

// Records and logs without throwing, so callers carry on with whatever can still be loaded.
void FtueSystem::Problem(const std::string& text, bool warning) {
    loadProblems_.push_back(text);
    if (warning) {
        DebugWrapper::LogWarning(text);
    } else {
        DebugWrapper::LogError(text);
    }
}

std::string FtueSystem::ActiveFtueId() const {
    return activeFtue ? activeFtue->FlowData().id : std::string();
}

std::vector<std::string> FtueSystem::LinkedFlowIds() const {
    std::vector<std::string> ids;
    for (const FtueFlow* flow : uncompletedTutorials) {
        ids.push_back(flow->id);
    }
    return ids;
}

void FtueSystem::Initialize(
    std::shared_ptr<ConditionalEvents::GameEventTrackingSystem> tracking,
    std::shared_ptr<IFtueControl> ftueControl, std::shared_ptr<INarrativeProvider> narrative,
    std::shared_ptr<IFtueAnalytics> ftueAnalytics, korvel::Commons::Persistence& store,
    int persistenceKey) {
    eventTrackingSystem = std::move(tracking);
    control = std::move(ftueControl);
    narrativeProvider = std::move(narrative);
    analytics = std::move(ftueAnalytics);
    store_ = &store;
    // Set before the check below, so it tells that Initialize was called, not that tutorials can
    // run. When a collaborator is missing, commandProcessor stays null and UpdateFrame does
    // nothing.
    isInitialized_ = true;
    if (!parameters || !eventTrackingSystem || !control || !narrativeProvider) {
        Problem(std::string("[Ftue] No tutorial runs: the engine lacks its ") +
                    (!parameters ? "settings record FtueSystemParameters"
                     : !eventTrackingSystem ? "event tracking system"
                     : !control             ? "tutorial control"
                                            : "narrative provider"),
                false);
        return;
    }
    try {
        // Something else under the key is set aside (the file is kept as
        // it was) and the tutorials start afresh.
        persistence = store.GetCheckedData<FtuePersistence>(persistenceKey,
                                                            std::make_shared<FtuePersistence>());
    } catch (const std::exception& error) {
        // What is saved there stays untouched; this run keeps its progress
        // in memory only.
        Problem("[Ftue] The saved tutorial record under key " + std::to_string(persistenceKey) +
                    " cannot be read (" + error.what() + "); tutorial progress is not saved",
                false);
        // SetActiveFtueAsDone saves only while store_ is set, so clearing it keeps this engine
        // from writing over the unreadable record.
        store_ = nullptr;
    }
    if (!persistence) {
        persistence = std::make_shared<FtuePersistence>();
    }

    // The processors refer to each other: the command processor takes the flow processor in its
    // constructor, so the flow processor is built first and receives its partner through Setup.
    flowProcessor = std::make_unique<TutorialFlowProcessor>(analytics);
    commandProcessor =
        std::make_unique<TutorialCommandProcessor>(*flowProcessor, *control, *narrativeProvider);
    flowProcessor->Setup(commandProcessor.get(), parameters->IsDebugging());
    flowProcessor->SetOnFlowFailed([this](const std::string& message) { OnFlowFailed(message); });
    // Linking checks scripts against the commands loaded here, and restoring looks for flows only
    // among those that linking accepted, so these three steps must keep their order.
    LoadCommandSets();
    LinkTriggers();
    if (!persistence->ActiveTutorialList().empty()) {
        RestoreActiveFtueFlows();
    }
}

void FtueSystem::LoadCommandSets() {
    // Each load has its own try block, so a fault in one set is reported and the other is still
    // attempted.
    try {
        commandProcessor->LoadCommandsFrom(commandSets_, "",
                                           parameters->BuiltinCommandNamespaceName());
    } catch (const std::exception& error) {
        Problem(std::string(error.what()) + " (setting builtinCommandNamespaceName)", false);
    }
    if (!parameters->FtueCommandNamespaceName().empty()) {
        try {
            commandProcessor->LoadCommandsFrom(commandSets_, parameters->FtueCommandAssemblyName(),
                                               parameters->FtueCommandNamespaceName());
        } catch (const std::exception& error) {
            Problem(std::string(error.what()) + " (setting ftueCommandNamespaceName)", false);
        }
    }
    try {
        commandProcessor->BufferCommands();
    } catch (const std::exception& error) {
        Problem(error.what(), false);
    }
}

// Fills flow.steps from the script resource. A flow without a resource keeps the steps it already
// has, and its id takes the place of the script name in messages. Missing or faulty scripts throw,
// and LinkTriggers turns that into a left-out flow.
void FtueSystem::LoadScript(
    FtueFlow& flow, const TutorialCommandProcessor& commands,
    const std::function<std::optional<std::string>(const std::string&)>& scriptSource) {
    std::string name = flow.script;
    if (!flow.script.empty()) {
        const auto text = scriptSource(flow.script);
        if (!text) {
            throw FtueScriptError(flow.id, flow.script, 1, 1, "The script resource is missing",
                                  "a text resource under assets/");
        }
        flow.steps = FtueScriptParser::Parse(*text);
    } else {
        name = flow.id;
    }
    FtueScriptChecker::Check(flow, commands, name);
}

void FtueSystem::LinkTriggers() {
    try {
        eventTrackingSystem->ArmForEventLoad(EventLoadSettings(
            parameters->FtueTriggerEventAssemblyName(), parameters->FtueTriggerEventNamespaceName()));
    } catch (const std::exception& error) {
        Problem(std::string(error.what()) + " (setting ftueTriggerEventNamespaceName)", false);
        // Nothing is linked and no listener is added in this case, so uncompletedTutorials stays
        // empty and no trigger can start a flow.
        return;
    }
    // Both containers keep pointers to these flows, so the elements must stay in place for as long
    // as the engine lives.
    for (FtueFlow& flow : parameters->DataHolder().FtueElements()) {
        if (persistence->IsCompleted(flow.id)) {
            continue;
        }
        try {
            LoadScript(flow, *commandProcessor, scriptSource_);
            // The listener below is registered for TutorialEventClass alone, so a trigger issued
            // under another class would not reach OnEventStatusUpdated.
            if (flow.triggerEvent.issuedClass != TutorialEventClass) {
                throw FtueCommandProcessException(
                    "Ftue flow " + flow.id + " error its trigger's issuedClass is '" +
                    flow.triggerEvent.issuedClass + "' (expected " + TutorialEventClass + ")");
            }
            // The script check, the class check and the creation of the event come before either
            // container is touched, so a flow rejected by one of them is in neither. The event's
            // id becomes the key by which the listener finds the flow, and it is read before the
            // event is moved away.
            auto event = eventTrackingSystem->LoadEventFromTemplate(flow.triggerEvent);
            untriggeredTutorials[event->ID()] = &flow;
            uncompletedTutorials.push_back(&flow);
            flow.LinkWithEvent(std::move(event));
        } catch (const std::exception& error) {
            Problem("[Ftue] Tutorial " + flow.id + " is left out: " + error.what(), false);
        }
    }
    listenerToken_ = eventTrackingSystem->AddListener(
        TutorialEventClass, [this](const std::string& id) { OnEventStatusUpdated(id); },
        [](const std::string&) {});
}

void FtueSystem::OnEventStatusUpdated(const std::string& id) {
    const auto it = untriggeredTutorials.find(id);
    if (it == untriggeredTutorials.end()) {
        DebugWrapper::LogWarning("[Ftue] Tutorial event " + id + " names no linked tutorial");
        return;
    }
    FtueFlow& flow = *it->second;
    if (activeFtue) {
        // One flow runs at a time; this one starts when the running one ends.
        if (activeFtue.get() != nullptr && &activeFtue->FlowData() != &flow &&
            std::find(pendingStarts_.begin(), pendingStarts_.end(), &flow) ==
                pendingStarts_.end()) {
            // Reached only when the flow is neither running nor queued, so repeated triggers add
            // no second start. If A runs while B fires twice and then C fires, the queue holds B,
            // C.
            flow.SetTriggered();
            pendingStarts_.push_back(&flow);
        }
        return;
    }
    // An empty value marks an ordinary start; RestoreActiveFtueFlows passes true instead.
    willResume.reset();
    StartFtue(flow, willResume);
}

void FtueSystem::StartFtue(FtueFlow& flow, std::optional<bool> resume) {
    // Must be set before BeginFlow, because the callbacks handed over there do nothing while
    // activeFtue is null.
    activeFtue = std::make_unique<ActiveFtue>(flow, false, localClock_());
    control->ActivateFtueState();
    // Changes only the record in memory; this class writes the store in SetActiveFtueAsDone.
    persistence->ActiveTutorialList().push_back(activeFtue->Info());
    flowProcessor->BeginFlow(
        flow, [this] { OnFtueSequenceIsDone(); }, [this] { SetActiveFtueAsDone(); }, resume);
}

void FtueSystem::OnFtueSequenceIsDone() {
    if (!activeFtue) {
        return;
    }
    // Completion is recorded while activeFtue still exists, since SetActiveFtueAsDone needs its id
    // and activation time. If the script already had the flow considered complete, that second
    // call finds no entry and changes nothing.
    activeFtue->Complete(localClock_());
    SetActiveFtueAsDone();
    control->DeactivateFtueState();
    const std::string id = activeFtue->FlowData().id;
    activeFtue.reset();
    // Raised after the reset, so a handler already sees HasActiveFtue as false; the id was copied
    // beforehand for this.
    OnFtueEnded.Raise(id);
}

// Moves the running flow from the active list to the completed list, at its end or earlier when
// the script asks for it. The flow itself keeps running, as activeFtue is left alone.
void FtueSystem::SetActiveFtueAsDone() {
    if (!activeFtue) {
        return;
    }
    const PersistingFtueInfo& info = activeFtue->Info();
    auto& active = persistence->ActiveTutorialList();
    const auto entry = std::find_if(active.begin(), active.end(), [&](const PersistingFtueInfo& e) {
        // Id and activation time must both match, so an entry for the same tutorial with another
        // start time is left in place.
        return e.id == info.id && e.activationTimeBinary == info.activationTimeBinary;
    });
    // No entry means that this run was already marked done, so its id is not added to the
    // completed list twice.
    if (entry == active.end()) {
        return;
    }
    active.erase(entry);
    persistence->CompletedTutorialsList().push_back(info.id);
    if (store_ != nullptr) {
        // A failed save is only logged; the completion still stands in memory and the flow's
        // ending goes on.
        try {
            store_->Save();
        } catch (const std::exception& error) {
            DebugWrapper::LogError(std::string("[Ftue] Saving a completed tutorial failed: ") +
                                   error.what());
        }
    }
}

// Ends the run without marking it completed, so LinkTriggers can link the flow again at a later
// start. If it was already considered complete, the erase finds nothing and the completion stands.
void FtueSystem::OnFlowFailed(const std::string& message) {
    if (!activeFtue) {
        DebugWrapper::LogError("[Ftue] " + message);
        return;
    }
    const std::string id = activeFtue->FlowData().id;
    const PersistingFtueInfo info = activeFtue->Info();
    DebugWrapper::LogError("[Ftue] " + message + "; the tutorial ends and the game goes on");
    auto& active = persistence->ActiveTutorialList();
    std::erase_if(active, [&](const PersistingFtueInfo& e) {
        return e.id == info.id && e.activationTimeBinary == info.activationTimeBinary;
    });
    activeFtue.reset();
    control->DeactivateFtueState();
    // Handlers of the failure run before those of the general end, and both find no active flow.
    OnFtueFailed.Raise(id, message);
    OnFtueEnded.Raise(id);
}

void FtueSystem::RestoreActiveFtueFlows() {
    auto& active = persistence->ActiveTutorialList();
    // Walks backwards so that an erase shifts only entries already visited. The test comes before
    // the decrement: three entries give i = 2, 1, 0, and the unsigned index never wraps inside the
    // loop.
    for (std::size_t i = active.size(); i-- > 0;) {
        if (parameters->IsDebugging()) {
            DebugWrapper::Log("<color=red>Detected unfinished tutorial " + active[i].id +
                              " isResumable: " + (active[i].isResumable ? "True" : "False") +
                              "</color>");
        }
        if (!active[i].isResumable) {
            active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Searches the linked flows only, so a completed or left-out tutorial counts as not found.
    auto findFlow = [&](const std::string& id) -> FtueFlow* {
        for (FtueFlow* flow : uncompletedTutorials) {
            if (flow->id == id) {
                return flow;
            }
        }
        return nullptr;
    };
    std::erase_if(active, [&](const PersistingFtueInfo& entry) {
        const FtueFlow* flow = findFlow(entry.id);
        if (flow == nullptr) {
            Problem("[Ftue] Saved tutorial " + entry.id +
                        " is dropped: no tutorial of that id can run",
                    true);
            return true;
        }
        // The loop above tested the flag stored in the saved entry; this tests the flow's present
        // data, which may differ from it.
        if (!flow->isResumable) {
            Problem("[Ftue] Saved tutorial " + entry.id +
                        " is dropped: the tutorial can no longer be resumed",
                    true);
            return true;
        }
        return false;
    });
    if (active.empty()) {
        return;
    }
    // Copied out and removed first because StartFtue appends a new entry with a new activation
    // time. With A and B saved, A resumes and the list becomes B, A; B stays there and is not
    // started in this run by the restore.
    const PersistingFtueInfo oldest = active.front();
    active.erase(active.begin());
    willResume = true;
    // The lookup cannot give null here, since entries without a linked flow were erased above.
    StartFtue(*findFlow(oldest.id), willResume);
}

void FtueSystem::UpdateFrame(float deltaTime) {
    if (!commandProcessor) {
        return;
    }
    try {
        commandProcessor->UpdateFrame(deltaTime);
    } catch (const std::exception& error) {
        // An error during a run is passed to the flow processor to abort the flow; with no flow
        // running it is only logged.
        if (activeFtue) {
            flowProcessor->Abort(error.what());
        } else {
            DebugWrapper::LogError(std::string("[Ftue] ") + error.what());
        }
    }
    // Starts held back while another flow ran.
    while (!activeFtue && !pendingStarts_.empty()) {
        // This comes after the command update, so a flow that ended in this frame makes room for
        // the next at once. Should the started flow end before StartFtue returns, the loop goes on
        // to the one behind it.
        FtueFlow* next = pendingStarts_.front();
        pendingStarts_.pop_front();
        willResume.reset();
        StartFtue(*next, willResume);
    }
}

}  // namespace korvel::Commons::Ftue
