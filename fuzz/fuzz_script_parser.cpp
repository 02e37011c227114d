// Feeds arbitrary text to the tutorial script reader and checker, then runs
// the script, checked or not, against a recording tutorial view for a few
// frames, answering every input it waits for and finishing every dialog. A
// script the checker refuses must be refused with a position inside the
// text; running any script must end in its end, a wait or a failure the
// engine reports, never a crash, a hang or an escaping error.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "commons/ftue/Commands/BuiltinCommands.h"
#include "commons/ftue/FtueScriptChecker.h"
#include "commons/ftue/FtueScriptParser.h"
#include "commons/ftue/RecordingFtueControl.h"
#include "commons/ftue/TutorialCommandProcessor.h"
#include "commons/ftue/TutorialFlowProcessor.h"

namespace {

using namespace korvel::Commons::Ftue;

class Narrative final : public INarrativeProvider {
public:
    std::vector<OnDone> pending;
    void DisplayNarrativeId(const std::string&, bool, bool, OnDone onDone) override {
        pending.push_back(std::move(onDone));
    }
    void HideNarrative(OnDone onDone) override { pending.push_back(std::move(onDone)); }
};

// Answers the input the script waits for.
class AnsweringControl final : public RecordingFtueControl {
public:
    std::vector<std::string> listening;
    void ListenToInputId(const std::string& id, InputReceived received) override {
        listening.push_back(id);
        RecordingFtueControl::ListenToInputId(id, std::move(received));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    FtueFlow flow;
    flow.id = "FUZZ";
    flow.isResumable = size > 0 && (data[0] & 1) != 0;
    flow.steps = FtueScriptParser::Parse(text);
    for (const auto& step : flow.steps) {
        if (step.Line < 1 || step.commandLine.empty()) {
            std::abort();
        }
    }

    double now = 0.0;
    TutorialFlowProcessor flows(nullptr);
    AnsweringControl control;
    Narrative narrative;
    TutorialCommandProcessor commands(flows, control, narrative);
    commands.LoadCommandsFrom(Commands::BuiltinCommands::Set([&now] { return now; }));
    commands.BufferCommands();
    flows.Setup(&commands, false);
    bool failed = false;
    flows.SetOnFlowFailed([&failed](const std::string&) { failed = true; });

    try {
        FtueScriptChecker::Check(flow, commands, "fuzz");
    } catch (const FtueScriptError& error) {
        if (error.Line() < 1 || error.Column() < 1) {
            std::abort();
        }
    }

    bool ended = false;
    flows.BeginFlow(
        flow, [&ended] { ended = true; }, [] {}, std::nullopt);
    for (int frame = 0; frame < 20 && flows.IsRunning(); ++frame) {
        now += 0.25;
        commands.UpdateFrame(0.25F);
        auto inputs = std::move(control.listening);
        control.listening.clear();
        for (const auto& id : inputs) {
            control.HandleButtonCommand(id);
        }
        auto dialogs = std::move(narrative.pending);
        narrative.pending.clear();
        for (auto& done : dialogs) {
            done("");
        }
    }
    if (ended && failed) {
        std::abort();
    }
    return 0;
}
