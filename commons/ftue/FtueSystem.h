// The tutorial engine: runs authored tutorial flows. Each flow's trigger is
// a condition registered with the conditional-event tracking system under the
// event class "Tutorial"; when it holds the flow starts, runs its script line
// by line through the command sets, and ends with EndFlow. Finished flows are
// saved and never run again; a resumable flow that was running when the app
// closed resumes at its "ResumeFromHere" label at the next start.
//
// Bad tutorial data never stops the game: a flow whose script or trigger is
// bad is reported and left out, a saved entry that cannot be resumed is
// dropped with a warning, and a flow that fails while running is logged and
// ends cleanly (the UI leaves its tutorial state, OnFtueFailed tells the
// game) while the game goes on. A trigger that holds while another flow runs
// starts its flow once that one has ended.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/conditionalevents/GameEventTrackingSystem.h"
#include "commons/ftue/ActiveFtue.h"
#include "commons/ftue/FtueCommandSet.h"
#include "commons/ftue/FtuePersistence.h"
#include "commons/ftue/FtueSystemParameters.h"
#include "commons/ftue/IFtueAnalytics.h"
#include "commons/ftue/IFtueControl.h"
#include "commons/ftue/INarrativeProvider.h"
#include "commons/ftue/TutorialCommandProcessor.h"
#include "commons/ftue/TutorialFlowProcessor.h"
#include "engine/core/Event.h"
#include "engine/services/DateTime.h"

namespace korvel::Commons::Ftue {

class FtueSystem final {
public:
    static constexpr const char* TutorialEventClass = "Tutorial";

    // A record that is not FtueSystemParameters (or none) gives an engine
    // with no flows, which says so when it initialises.
    static std::shared_ptr<FtueSystem> Create(const std::shared_ptr<ISystemParameters>& systemArg);
    static bool IsCreated() { return isCreated_; }

    explicit FtueSystem(std::shared_ptr<FtueSystemParameters> parameters);
    FtueSystem(const FtueSystem&) = delete;
    FtueSystem& operator=(const FtueSystem&) = delete;
    // Stops listening to the tracking system, which may outlive the engine.
    ~FtueSystem();

    // Collaborators with defaults, to be replaced before Initialize: the
    // game clock the waits follow (scaled seconds), the local clock of saved
    // entries, and where scripts are read (resource name -> text, none when
    // missing).
    void SetGameClock(std::function<double()> clock) { gameClock_ = std::move(clock); }
    void SetLocalClock(std::function<engine::DateTime()> clock) { localClock_ = std::move(clock); }
    void SetScriptSource(std::function<std::optional<std::string>(const std::string&)> source) {
        scriptSource_ = std::move(source);
    }
    // The game's command sets, found by the module and namespace the
    // settings name. The built-in set is registered already.
    void RegisterCommandSet(const std::string& assemblyName, const std::string& namespaceName,
                            FtueCommandSet set);

    // Called once. `analytics` may be null.
    void Initialize(std::shared_ptr<ConditionalEvents::GameEventTrackingSystem> eventTrackingSystem,
                    std::shared_ptr<IFtueControl> control,
                    std::shared_ptr<INarrativeProvider> narrativeProvider,
                    std::shared_ptr<IFtueAnalytics> analytics, Persistence& store,
                    int persistenceKey);
    void UpdateFrame(float deltaTime);

    [[nodiscard]] bool HasActiveFtue() const { return activeFtue != nullptr; }
    [[nodiscard]] bool IsInitialized() const { return isInitialized_; }
    // The id of the running flow; empty when none runs.
    [[nodiscard]] std::string ActiveFtueId() const;
    // Why each left-out flow or dropped entry was refused, as logged.
    [[nodiscard]] const std::vector<std::string>& LoadProblems() const { return loadProblems_; }
    // The flows linked to their triggers (not completed, data sound).
    [[nodiscard]] std::vector<std::string> LinkedFlowIds() const;
    [[nodiscard]] const std::shared_ptr<FtuePersistence>& Persistence() const {
        return persistence;
    }
    // Heard when a running flow fails, with its id and the error.
    engine::Event<const std::string&, const std::string&> OnFtueFailed;
    // Heard whenever a running flow is over, ended by its script or by a
    // failure, with its id; the UI has already left its tutorial state.
    engine::Event<const std::string&> OnFtueEnded;

    // Reads each flow's script into its steps and checks it against the
    // registry; throws FtueScriptError. Exposed for the shipped-data test.
    static void LoadScript(FtueFlow& flow, const TutorialCommandProcessor& commands,
                           const std::function<std::optional<std::string>(const std::string&)>&
                               scriptSource);

private:
    void LoadCommandSets();
    void LinkTriggers();
    void OnEventStatusUpdated(const std::string& id);
    void StartFtue(FtueFlow& flow, std::optional<bool> willResume);
    void OnFtueSequenceIsDone();
    void SetActiveFtueAsDone();
    void OnFlowFailed(const std::string& message);
    void RestoreActiveFtueFlows();
    void Problem(const std::string& text, bool warning);

    static inline bool isCreated_ = false;

    std::shared_ptr<FtueSystemParameters> parameters;
    std::shared_ptr<FtuePersistence> persistence;
    korvel::Commons::Persistence* store_ = nullptr;
    std::shared_ptr<ConditionalEvents::GameEventTrackingSystem> eventTrackingSystem;
    std::map<std::string, FtueFlow*> untriggeredTutorials;
    std::vector<FtueFlow*> uncompletedTutorials;
    std::unique_ptr<ActiveFtue> activeFtue;
    std::unique_ptr<TutorialCommandProcessor> commandProcessor;
    std::unique_ptr<TutorialFlowProcessor> flowProcessor;
    std::shared_ptr<INarrativeProvider> narrativeProvider;
    std::shared_ptr<IFtueControl> control;
    std::shared_ptr<IFtueAnalytics> analytics;
    std::optional<bool> willResume;
    bool isInitialized_ = false;

    FtueCommandSetTable commandSets_;
    std::function<double()> gameClock_;
    std::function<engine::DateTime()> localClock_;
    std::function<std::optional<std::string>(const std::string&)> scriptSource_;
    std::deque<FtueFlow*> pendingStarts_;
    std::optional<ConditionalEvents::GameEventTrackingSystem::ListenerToken> listenerToken_;
    std::vector<std::string> loadProblems_;
};

}  // namespace korvel::Commons::Ftue
