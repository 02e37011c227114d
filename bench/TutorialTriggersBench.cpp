// The tutorial triggers' share of a frame: every shipped trigger condition,
// compiled with the game's keywords as at start-up, checked in one frame step
// of the tracking system while none of them holds (the usual frame). The
// scaled variant repeats the shipped set to show how the check grows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "commons/conditionalevents/GameEventTrackingSystem.h"
#include "commons/ftue/FtueSystemParameters.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "game/Gameflow/FtueFlow/Triggers/GameTriggerKeywords.h"
#include "game/Metagame/Bookstore/BookstoreParameters.h"

namespace {

using namespace korvel::Commons::ConditionalEvents;
namespace Triggers = korvel::Plovets::Gameflow::FtueFlow::Triggers;

// Holds the objects the trigger conditions read together with the tracking system that checks
// them. The constructor does all the loading and registering, so a benchmark only has to call
// UpdateFrame on tracking.
struct ShippedTriggers {
    std::shared_ptr<korvel::Plovets::Metagame::BookstoreSystem> bookstore =
        std::make_shared<korvel::Plovets::Metagame::BookstoreSystem>(
            std::make_shared<korvel::Plovets::Metagame::BookstoreParameters>());
    std::shared_ptr<korvel::Commons::Ftue::FtuePersistence> record =
        std::make_shared<korvel::Commons::Ftue::FtuePersistence>();
    std::shared_ptr<GameEventTrackingSystem> tracking = GameEventTrackingSystem::Create();
    std::size_t shipped = 0;

    explicit ShippedTriggers(int copies) {
        const auto parameters =
            engine::JsonSettingsReader::ReadFile<korvel::Commons::Ftue::FtueSystemParameters>(
                std::string(PLOVETS_DEFAULT_ASSETS_DIR) + "/Settings/FtueSystemParameters.json");
        Triggers::TriggerContext context;
        // The context answers with constants: level index 0, stage 1, core loaded and a clock
        // stopped at 10. The conditions therefore see the same game state on every timed frame.
        context.LevelIndex = [] { return 0; };
        context.LevelStage = [] { return 1; };
        context.FlowState = [] { return korvel::Plovets::Gameflow::GameFlowState::CoreLoaded; };
        context.GameClock = [] { return 10.0; };
        context.Bookstore = bookstore;
        // The lambda captures this, so the object must stay where it was built while the keywords
        // can still call it; both benchmarks keep it as a local for their whole run.
        context.FtuePersistence = [this] { return record; };
        // The keywords are registered under the same assembly and namespace names that the load
        // settings below use, and before any event is loaded from a template that needs them.
        tracking->RegisterKeywordSet(parameters->FtueTriggerEventAssemblyName(),
                                     parameters->FtueTriggerEventNamespaceName(),
                                     Triggers::GameTriggerKeywords::Set(context));
        tracking->ArmForEventLoad(EventLoadSettings(parameters->FtueTriggerEventAssemblyName(),
                                                    parameters->FtueTriggerEventNamespaceName()));
        // Counts the set once, before it is repeated, so the scaled benchmark can multiply it by
        // the number of copies.
        shipped = parameters->DataHolder().FtueElements().size();
        for (int copy = 0; copy < copies; ++copy) {
            for (const auto& flow : parameters->DataHolder().FtueElements()) {
                // The trigger is copied because its id is changed: the suffix gives each repeat
                // its own id, such as "#0" and "#1", and leaves the loaded parameters as they were
                // for the next pass.
                GameEventParameter trigger = flow.triggerEvent;
                trigger.issuedId += "#" + std::to_string(copy);
                tracking->LoadEventFromTemplate(trigger)->StartListening();
            }
        }
        // The callback does nothing, so no tutorial work can enter the timing.
        tracking->AddListener("Tutorial", [](const std::string&) {}, {});
    }
};

void BM_ShippedTutorialTriggersOneFrame(benchmark::State& state) {
    // One copy is the shipped set itself, apart from the "#0" added to each id.
    ShippedTriggers triggers(1);
    for (auto _ : state) {
        triggers.tracking->UpdateFrame(1.0F / 60.0F);
    }
    state.counters["triggers"] = static_cast<double>(triggers.shipped);
}
BENCHMARK(BM_ShippedTutorialTriggersOneFrame);

void BM_TutorialTriggersOneFrameScaled(benchmark::State& state) {
    // The benchmark argument is the number of copies, 10 or 100. If the set held 12 triggers, the
    // runs would check 120 and 1,200, which is what the counter below reports.
    ShippedTriggers triggers(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        triggers.tracking->UpdateFrame(1.0F / 60.0F);
    }
    state.counters["triggers"] =
        static_cast<double>(triggers.shipped) * static_cast<double>(state.range(0));
}
BENCHMARK(BM_TutorialTriggersOneFrameScaled)->Arg(10)->Arg(100);

}  // namespace
