// Feeds arbitrary text to the condition compiler with the game's trigger
// keywords. A text it accepts must give a tree that can be stepped and
// checked; a text it refuses must be refused with a ConditionError whose
// position lies inside the text, never a crash, a hang or another error.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "commons/conditionalevents/ConditionError.h"
#include "commons/conditionalevents/GameEventTrackingSystem.h"
#include "game/Gameflow/FtueFlow/Triggers/GameTriggerKeywords.h"
#include "game/Metagame/Bookstore/BookstoreParameters.h"

namespace {

using namespace korvel::Commons::ConditionalEvents;
namespace Triggers = korvel::Plovets::Gameflow::FtueFlow::Triggers;

// The statics are built on the first call and shared by every later input, so keywords are
// registered and the system armed once per process.
GameEventTrackingSystem& Tracking() {
    static const auto bookstore = std::make_shared<korvel::Plovets::Metagame::BookstoreSystem>(
        std::make_shared<korvel::Plovets::Metagame::BookstoreParameters>());
    static const auto record = std::make_shared<korvel::Commons::Ftue::FtuePersistence>();
    // A lambda called on the spot lets the whole setup finish before the static counts as
    // initialised. It can use bookstore and record without capturing them because they are statics
    // too.
    static const std::shared_ptr<GameEventTrackingSystem> tracking = [] {
        Triggers::TriggerContext context;
        // These providers return constants, so an input sees the same game state whenever it is
        // replayed.
        context.LevelIndex = [] { return 3; };
        context.LevelStage = [] { return 2; };
        context.FlowState = [] { return korvel::Plovets::Gameflow::GameFlowState::LoadingMeta; };
        context.GameClock = [] { return 1.0; };
        context.Bookstore = bookstore;
        context.FtuePersistence = [] { return record; };
        auto system = GameEventTrackingSystem::Create();
        system->RegisterKeywordSet(Triggers::GameTriggerKeywords::AssemblyName,
                                   Triggers::GameTriggerKeywords::NamespaceName,
                                   Triggers::GameTriggerKeywords::Set(context));
        // Arming names the same assembly and namespace the set was registered under just above.
        system->ArmForEventLoad(EventLoadSettings(Triggers::GameTriggerKeywords::AssemblyName,
                                                  Triggers::GameTriggerKeywords::NamespaceName));
        return system;
    }();
    return *tracking;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameEventParameter parameter;
    parameter.issuedId = "FUZZ";
    parameter.issuedClass = "Tutorial";
    parameter.triggerType = EventTriggerType::Multiple;
    parameter.multiTriggerCount = 2;
    // The explicit size keeps zero bytes inside the condition instead of ending it at the first
    // one.
    parameter.condition.assign(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<GameEvent> event;
    try {
        // Only ConditionError is caught below; any other exception escapes and ends the run as a
        // failure.
        event = Tracking().CompileEvent(parameter);
    } catch (const ConditionError& error) {
        const auto [lines, lastColumn] = ConditionError::Position(parameter.condition, size);
        if (error.Line() < 1 || error.Column() < 1 || error.Line() > lines ||
            (error.Line() == lines && error.Column() > lastColumn) || error.Source() != "FUZZ") {
            std::abort();
        }
        return 0;
    }
    if (event->TriggerGameStateQuery() == nullptr) {
        std::abort();
    }
    event->StartListening();
    for (int frame = 0; frame < 3; ++frame) {
        (void)event->CheckUpdate(0.5F);
    }
    const float completion = event->CompletionPercentage();
    // Written as a negation so that NaN, which fails every comparison, aborts as well; a plain
    // test for less than zero would let it through.
    if (!(completion >= 0.0F)) {
        std::abort();
    }
    (void)event->Serialize();
    event->Use();
    return 0;
}
