// A tutorial engine over a test save folder, a recording tutorial control,
// a narrative provider whose dialogs the test finishes, recorded analytics,
// a game clock the test moves and the test keyword set ("flag NAME").
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "commons/conditionalevents/GameEventTrackingSystem.h"
#include "commons/ftue/FtueSystem.h"
#include "commons/ftue/FtueSystemParameters.h"
#include "commons/ftue/RecordingFtueControl.h"
#include "tests/commons/conditionalevents/TestKeywords.h"
#include "tests/game/support/TempFolder.h"

namespace ftue_test {

using namespace korvel::Commons::Ftue;
using korvel::Commons::ConditionalEvents::EventTriggerType;
using korvel::Commons::ConditionalEvents::GameEventTrackingSystem;

// Stands in for the dialog UI. Both calls are recorded and their callbacks held, so a script stays
// on a dialog line until the test lets it go on.
class RecordingNarrative final : public INarrativeProvider {
public:
    std::vector<std::string> calls;
    // Callbacks not yet called, oldest first.
    std::vector<OnDone> pending;
    // When true, the callback runs inside the display or hide call itself and nothing is queued.
    bool finishAtOnce = false;

    void DisplayNarrativeId(const std::string& id, bool next, bool overlay, OnDone onDone) override {
        calls.push_back("Display " + id + (next ? " next" : " -") + (overlay ? " overlay" : " -"));
        Hold(std::move(onDone));
    }
    void HideNarrative(OnDone onDone) override {
        calls.push_back("Hide");
        Hold(std::move(onDone));
    }
    void FinishDialog() {
        // The callback is moved out and erased before it is called, because it can run further
        // script lines that queue a new callback here. Calling it in place could let the vector
        // reallocate under the running function. At least one callback must be pending, since
        // front() on an empty vector is undefined.
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        done("");
    }

private:
    void Hold(OnDone onDone) {
        if (finishAtOnce) {
            onDone("");
        } else {
            pending.push_back(std::move(onDone));
        }
    }
};

// All reports go into one list, so tests can check the order between kinds as well. The first word
// of each text names the kind.
class RecordingAnalytics final : public IFtueAnalytics {
public:
    std::vector<std::string> calls;
    void MarkFtueStart(const std::string& name, StartType type) override {
        calls.push_back("Start " + name + (type == StartType::New ? " New" : " Resumed"));
    }
    void MarkFtueStepCompletion(const std::string& name, int step) override {
        calls.push_back("Step " + name + " " + std::to_string(step));
    }
    void MarkFtueCommandExecution(const std::string& id, int index, const std::string& command,
                                  const std::string& parameters) override {
        // The separating space is left out when there are no parameters, so a plain command reads
        // "Run FLOW 5 EndFlow" with nothing trailing.
        calls.push_back("Run " + id + " " + std::to_string(index) + " " + command +
                        (parameters.empty() ? "" : " " + parameters));
    }
    void MarkFtueEnd(const std::string& id, int last) override {
        calls.push_back("End " + id + " " + std::to_string(last));
    }
    // Only the lines run, as "index command".
    std::vector<std::string> Runs() const {
        std::vector<std::string> runs;
        for (const auto& call : calls) {
            if (call.rfind("Run ", 0) == 0) {
                // The search starts at 4, after "Run ", and finds the space that ends the flow id.
                // From "Run FLOW 0 DefineLabel Top" that space is at 8, and the text from 9 on is
                // "0 DefineLabel Top". An id containing a space would break this.
                runs.push_back(call.substr(call.find(' ', 4) + 1));
            }
        }
        return runs;
    }
};

struct FlowPlan {
    // The defaults let a test write a flow as a short brace list and leave out the last values.
    FlowPlan(std::string flowId, std::string trigger, std::vector<std::string> scriptLines,
             bool isResumable = false, std::string resource = {})
        : id(std::move(flowId)),
          condition(std::move(trigger)),
          lines(std::move(scriptLines)),
          resumable(isResumable),
          script(std::move(resource)) {}

    std::string id;
    std::string condition;
    std::vector<std::string> lines;
    bool resumable = false;
    // When set, the lines are the text of this script resource instead.
    std::string script;
    // The engine accepts this class for its flows. A test changes it to have the flow refused.
    std::string eventClass = "Tutorial";
};

inline FtueFlow MakeFlow(const FlowPlan& plan) {
    FtueFlow flow;
    flow.id = plan.id;
    flow.script = plan.script;
    flow.isResumable = plan.resumable;
    flow.completionRewardId = "coins";
    flow.completionRewardAmount = 5;
    // The trigger carries the flow's own id, which ties a fired event to the flow it should start.
    flow.triggerEvent.issuedId = plan.id;
    flow.triggerEvent.condition = plan.condition;
    flow.triggerEvent.triggerType = EventTriggerType::Single;
    flow.triggerEvent.issuedClass = plan.eventClass;
    // A flow with a script resource gets no steps here, since its text comes from the script
    // source that Start installs.
    if (plan.script.empty()) {
        // Script lines count from 1, for positions in problem messages, while the indexes in the
        // analytics reports count from 0.
        int line = 1;
        for (const auto& text : plan.lines) {
            flow.steps.push_back({text, line++});
        }
    }
    return flow;
}

// Holds what outlasts a launch, such as the save store, the world flags, the scripts and the
// clock, next to the parts that Start replaces. Fill scripts, gameCommands and makeControl before
// calling Start, as it uses them while setting up the engine.
class TutorialRig {
public:
    explicit TutorialRig(const std::filesystem::path& folder) : store(folder) {}

    // A fresh engine over the same save folder, as at the next launch.
    void Start(const std::vector<FlowPlan>& flows,
               const std::function<void(FtueSystem&)>& beforeInitialize = {}) {
        auto parameters = std::make_shared<FtueSystemParameters>();
        parameters->ftueTriggerEventAssemblyName = conditions_test::Assembly;
        parameters->ftueTriggerEventNamespaceName = conditions_test::Namespace;
        parameters->ftueCommandAssemblyName = "Tests";
        parameters->ftueCommandNamespaceName = "ftue_test.Commands";
        for (const auto& plan : flows) {
            parameters->dataHolder.ftueElements.push_back(MakeFlow(plan));
        }
        tracking = GameEventTrackingSystem::Create();
        // The names must equal those put into the parameters above, or the engine would not find
        // the set. The keywords get the rig's own world, so flags raised after Start are seen.
        tracking->RegisterKeywordSet(conditions_test::Assembly, conditions_test::Namespace,
                                     conditions_test::TestKeywordSet(world));
        control = makeControl ? makeControl() : std::make_shared<RecordingFtueControl>();
        narrative = std::make_shared<RecordingNarrative>();
        analytics = std::make_shared<RecordingAnalytics>();
        ftue = FtueSystem::Create(parameters);
        // The clock reads now through this rig at the time of the call, so the rig must stay in
        // place for as long as the engine may ask.
        ftue->SetGameClock([this] { return now; });
        ftue->SetScriptSource([this](const std::string& name) -> std::optional<std::string> {
            const auto it = scripts.find(name);
            return it == scripts.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
        // Commands are registered before Initialize because that is where scripts are checked and
        // unknown command names are reported.
        ftue->RegisterCommandSet("Tests", "ftue_test.Commands", gameCommands);
        if (beforeInitialize) {
            beforeInitialize(*ftue);
        }
        // A saved resumable flow can already start running inside this call. The key 18 must match
        // the one Saved uses.
        ftue->Initialize(tracking, control, narrative, analytics, store, 18);
    }

    // One frame: triggers are checked, then the tutorial steps.
    void Frame(double seconds = 1.0 / 60.0) {
        // The clock moves first, so waits checked in this frame see the new time. A flow started
        // by the tracking step also gets its first engine step in the same frame.
        now += seconds;
        tracking->UpdateFrame(static_cast<float>(seconds));
        ftue->UpdateFrame(static_cast<float>(seconds));
    }
    // Saves as quitting does and reopens the save folder.
    void Restart(const std::vector<FlowPlan>& flows) {
        // Saving has to come before loading, or the state of the ending launch would be lost.
        // World flags, scripts and the clock are kept, so a flag that was raised still holds
        // afterwards.
        store.SaveOnPauseOrQuit();
        store.Load();
        Start(flows);
    }
    // Fetch this again after a Restart, because a pointer taken earlier may belong to the previous
    // launch's data.
    std::shared_ptr<FtuePersistence> Saved() {
        return store.GetData<FtuePersistence>(18, std::make_shared<FtuePersistence>());
    }

    // Declared first so that it is destroyed last, after the engine that was initialised with it.
    korvel::Commons::Persistence store;
    std::shared_ptr<conditions_test::WorldState> world =
        std::make_shared<conditions_test::WorldState>();
    std::shared_ptr<GameEventTrackingSystem> tracking;
    std::shared_ptr<RecordingFtueControl> control;
    std::shared_ptr<RecordingNarrative> narrative;
    std::shared_ptr<RecordingAnalytics> analytics;
    std::shared_ptr<FtueSystem> ftue;
    std::map<std::string, std::string> scripts;
    FtueCommandSet gameCommands;
    // The control each Start makes (a recording one when unset).
    std::function<std::shared_ptr<RecordingFtueControl>()> makeControl;
    double now = 0.0;
};

}  // namespace ftue_test
