// Running a flow's lines.
#include "commons/ftue/TutorialFlowProcessor.h"

#include <exception>

#include "commons/ftue/FtueCommandLine.h"
#include "commons/ftue/FtueCommandProcessException.h"
#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::Ftue {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Interprets a flow line by line. BeginFlow stores the flow, preprocesses its lines and picks the
// first one to run; RunLines then executes lines until one waits, the flow ends or an error is
// caught. ExecuteLine hands a line to the command processor, whose finish callback arrives in
// OnStepDone, and AdvanceAfterStep moves commandIndex on. Jumps work by changing commandIndex
// while a line is still executing. BeginFlow and Clear raise run_, so a callback holding an older
// number is ignored.
std::string TutorialFlowProcessor::FlowError(const std::string& text) const {
    const std::string id = activeFtueFlow != nullptr ? activeFtueFlow->id : std::string("?");
    return "Ftue flow " + id + " error " + text;
}

// Setup must have supplied a command processor first. The flow is kept by pointer, not copied, so
// the caller must keep it alive until it ends or fails.
void TutorialFlowProcessor::BeginFlow(const FtueFlow& flow, std::function<void()> done,
                                      std::function<void()> considerCompleted,
                                      std::optional<bool> willResume) {
    const std::uint64_t run = ++run_;
    // One loop counter per line, all at zero, which GoToLabelFor reads as "loop not entered".
    forTimes.assign(flow.steps.size(), 0);
    onFtueDone = std::move(done);
    onConsiderFtueCompleted = std::move(considerCompleted);
    activeFtueFlow = &flow;
    labels.clear();
    try {
        Preprocess();
        if (willResume.has_value()) {
            const auto label = labels.find(ResumeLabel);
            if (label == labels.end()) {
                throw FtueCommandProcessException(
                    FlowError("has no label " + std::string(ResumeLabel) + " to resume from"));
            }
            commandIndex = label->second;
            if (analytics) {
                analytics->MarkFtueStart(flow.id, *willResume ? IFtueAnalytics::StartType::Resumed
                                                              : IFtueAnalytics::StartType::New);
            }
        } else {
            commandIndex = 0;
            if (analytics) {
                analytics->MarkFtueStart(flow.id, IFtueAnalytics::StartType::New);
            }
        }
    } catch (const std::exception& error) {
        Fail(error.what());
        return;
    }
    // Calls made during the setup above may have ended or replaced this flow; its lines run only
    // if its number is still current.
    if (run == run_) {
        RunLines();
    }
}

void TutorialFlowProcessor::Preprocess() {
    for (std::size_t i = 0; i < activeFtueFlow->steps.size(); ++i) {
        const auto& step = activeFtueFlow->steps[i];
        // Finding an empty line here fails the flow before its first command is executed.
        if (step.commandLine.empty()) {
            throw FtueCommandProcessException("Ftue flow " + activeFtueFlow->id +
                                              " has an empty line. Please fix this in the editor.");
        }
        const FtueCommandLine line = FtueCommandLine::Extract(step.commandLine);
        // Set before the command preprocesses, because AddLabel records this index as the label's
        // position and Fail names it in its message.
        commandIndex = static_cast<int>(i);
        std::string error;
        if (!commandProcessor->Preprocess(line.Name, line.Parameters, error)) {
            throw FtueCommandProcessException(FlowError(error));
        }
    }
    commandIndex = 0;
}

void TutorialFlowProcessor::RunLines() {
    if (inRunLoop_) {
        // A flow begun from inside a running line starts once that line returns.
        needsRun_ = true;
        return;
    }
    inRunLoop_ = true;
    try {
        // Repeats only when a line began another flow: the nested RunLines call set needsRun_ and
        // returned, and this pass picks up the new flow.
        do {
            needsRun_ = false;
            const std::uint64_t run = run_;
            int linesWithoutWaiting = 0;
            while (activeFtueFlow != nullptr && run == run_) {
                inLine_ = true;
                finishedInLine_ = false;
                ExecuteLine();
                inLine_ = false;
                // Leaves the loop when the line is still waiting, or when it ended or replaced the
                // flow. In the last two cases commandIndex no longer belongs to this line and must
                // not be advanced.
                if (!finishedInLine_ || activeFtueFlow == nullptr || run != run_) {
                    break;
                }
                AdvanceAfterStep();
                // The count starts again with each entry or new flow, so only an unbroken run of
                // lines adds up. With a limit of 10000, the 10001st line finishing at once raises
                // the error.
                if (++linesWithoutWaiting > MaxLinesWithoutWaiting) {
                    throw FtueCommandProcessException(
                        FlowError("ran " + std::to_string(MaxLinesWithoutWaiting) +
                                  " lines without waiting; a loop never ends"));
                }
            }
        } while (needsRun_ && activeFtueFlow != nullptr);
    } catch (const std::exception& error) {
        inLine_ = false;
        // The flags are reset before Fail, because its callback may begin another flow, which
        // would otherwise only be marked as pending with no loop left to run it.
        inRunLoop_ = false;
        needsRun_ = false;
        Fail(error.what());
        return;
    }
    inRunLoop_ = false;
}

void TutorialFlowProcessor::ExecuteLine() {
    const auto& steps = activeFtueFlow->steps;
    // The last line must end the flow itself or jump away; merely finishing it leads here.
    if (commandIndex < 0 || commandIndex >= static_cast<int>(steps.size())) {
        throw FtueCommandProcessException(FlowError("ran past its last line without EndFlow"));
    }
    const auto& step = steps[static_cast<std::size_t>(commandIndex)];
    if (step.commandLine.empty()) {
        throw FtueCommandProcessException("Ftue flow " + activeFtueFlow->id +
                                          " has an empty line. Please fix this in the editor.");
    }
    const FtueCommandLine line = FtueCommandLine::Extract(step.commandLine);
    const std::string joined = line.JoinedParameters();
    if (isDebugging) {
        DebugWrapper::Log("<color=cyan> [FTUE] Executing." + std::to_string(commandIndex) + "  " +
                          line.Name + " " + joined + "</color>");
    }
    if (analytics) {
        analytics->MarkFtueCommandExecution(activeFtueFlow->id, commandIndex, line.Name, joined);
    }
    std::string error;
    // The number is captured before the command starts, so a finish reported after the flow ended
    // or changed no longer matches in OnStepDone.
    const std::uint64_t run = run_;
    if (!commandProcessor->ExecuteCommand(line.Name, line.Parameters,
                                          [this, run] { OnStepDone(run); }, error)) {
        throw FtueCommandProcessException(FlowError(error));
    }
}

void TutorialFlowProcessor::OnStepDone(std::uint64_t run) {
    if (activeFtueFlow == nullptr || run != run_) {
        return;
    }
    // A finish inside Execute only sets a flag, and the loop in RunLines goes on from there. A
    // later finish has no loop beneath it, so it advances and starts one.
    if (inLine_) {
        finishedInLine_ = true;
        return;
    }
    AdvanceAfterStep();
    RunLines();
}

void TutorialFlowProcessor::AdvanceAfterStep() {
    if (isDebugging) {
        DebugWrapper::Log("<color=green> [FTUE]Command Executed.</color>");
    }
    if (analytics) {
        analytics->MarkFtueStepCompletion(activeFtueFlow->id, commandIndex);
    }
    commandIndex += 1;
}

void TutorialFlowProcessor::AddLabel(const std::string& id) {
    // emplace leaves an existing label untouched and reports false, which makes a duplicate name
    // an error instead of a silent move.
    if (!labels.emplace(id, commandIndex).second) {
        throw FtueCommandProcessException(FlowError("defines label " + id + " twice"));
    }
}

void TutorialFlowProcessor::GoToLabel(const std::string& id) {
    const auto it = labels.find(id);
    if (it == labels.end()) {
        throw FtueCommandProcessException(FlowError("jumps to undefined label " + id));
    }
    commandIndex = it->second - 1;
}

void TutorialFlowProcessor::GoToLabelFor(const std::string& label, int times) {
    if (times < 1) {
        throw FtueCommandProcessException(
            FlowError("loops to " + label + " " + std::to_string(times) +
                      " times; a loop runs at least once"));
    }
    int& counter = forTimes.at(static_cast<std::size_t>(commandIndex));
    // With times = 3 the first arrival sets 3 and jumps, the next two leave 2 and 1 and jump, and
    // the fourth reaches 0 and falls through. Lines between an earlier label and this one thus run
    // four times. Back at 0, the counter is ready for a fresh loop.
    if (counter == 0) {
        counter = times;
        GoToLabel(label);
        return;
    }
    counter -= 1;
    if (counter > 0) {
        GoToLabel(label);
    }
}

void TutorialFlowProcessor::EndFlow() {
    if (activeFtueFlow == nullptr) {
        return;
    }
    if (analytics) {
        analytics->MarkFtueEnd(activeFtueFlow->id, commandIndex);
    }
    // Clear leaves the finish callbacks alone, so onFtueDone can still be taken afterwards. By the
    // time it runs no flow is active, and it may begin the next one.
    Clear();
    auto done = std::move(onFtueDone);
    onFtueDone = nullptr;
    onConsiderFtueCompleted = nullptr;
    if (done) {
        done();
    }
}

void TutorialFlowProcessor::ConsiderFtueAsComplete() {
    // Moving the callback out makes it fire at most once per BeginFlow. The flow itself keeps
    // running, and onFtueDone still waits for EndFlow.
    auto considered = std::move(onConsiderFtueCompleted);
    onConsiderFtueCompleted = nullptr;
    if (considered) {
        considered();
    }
}

void TutorialFlowProcessor::Clear() {
    ++run_;
    forTimes.clear();
    commandIndex = 0;
    labels.clear();
    activeFtueFlow = nullptr;
    if (commandProcessor != nullptr) {
        commandProcessor->CancelRunning();
    }
}

void TutorialFlowProcessor::Fail(const std::string& error) {
    // Errors of the commands themselves get the flow and the line they met.
    std::string message = error;
    // FlowError texts already carry this prefix and pass unchanged. Another error, met at step 3
    // of flow "intro" on a line named Wait, becomes "Ftue flow intro error at step 3 (Wait): "
    // plus its text.
    if (message.rfind("Ftue flow ", 0) != 0) {
        std::string where = "at step " + std::to_string(commandIndex);
        if (activeFtueFlow != nullptr && commandIndex >= 0 &&
            commandIndex < static_cast<int>(activeFtueFlow->steps.size())) {
            const auto& step = activeFtueFlow->steps[static_cast<std::size_t>(commandIndex)];
            where += " (" + FtueCommandLine::Extract(step.commandLine).Name + ")";
        }
        message = FlowError(where + ": " + error);
    }
    // Comes after the message is built, since it drops the flow and index that the message uses,
    // and before onFlowFailed, so that callback finds no flow active.
    Clear();
    onFtueDone = nullptr;
    onConsiderFtueCompleted = nullptr;
    if (onFlowFailed) {
        onFlowFailed(message);
    }
}

}  // namespace korvel::Commons::Ftue
