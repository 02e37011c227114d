// The script interpreter: runs a flow's lines from the first (or from its
// "ResumeFromHere" label), one after the other, with labels, jumps and
// counted loops. Lines that finish at once run on in the same call, up to the
// next line that waits or the end of the flow.
//
// A flow that fails (a bad line, a jump to no label, running past its last
// line, or looping without ever waiting) ends there: its state is cleared and
// the failure callback hears why. Nothing is thrown to the caller, which is
// the trigger check, a frame step or a UI callback.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "commons/ftue/FtueFlow.h"
#include "commons/ftue/IFlowController.h"
#include "commons/ftue/IFtueAnalytics.h"
#include "commons/ftue/TutorialCommandProcessor.h"

namespace korvel::Commons::Ftue {

class TutorialFlowProcessor final : public IFlowController {
public:
    // Lines run in one call without any of them waiting; past this the flow
    // is taken to loop for ever and fails.
    static constexpr int MaxLinesWithoutWaiting = 10000;
    static constexpr const char* ResumeLabel = "ResumeFromHere";

    explicit TutorialFlowProcessor(std::shared_ptr<IFtueAnalytics> analytics)
        : analytics(std::move(analytics)) {}

    void Setup(TutorialCommandProcessor* processor, bool debugging) {
        commandProcessor = processor;
        isDebugging = debugging;
    }
    // Heard when the running flow fails, with the error's text.
    void SetOnFlowFailed(std::function<void(const std::string&)> onFailed) {
        onFlowFailed = std::move(onFailed);
    }

    void BeginFlow(const FtueFlow& flow, std::function<void()> onFtueDone,
                   std::function<void()> onConsiderFtueCompleted,
                   std::optional<bool> willResume) override;
    void AddLabel(const std::string& id) override;
    void GoToLabel(const std::string& id) override;
    void EndFlow() override;
    void GoToLabelFor(const std::string& label, int times) override;
    void ConsiderFtueAsComplete() override;

    // Ends the running flow as failed, as a failing line would.
    void Abort(const std::string& message) { Fail(message); }

    [[nodiscard]] bool IsRunning() const { return activeFtueFlow != nullptr; }
    [[nodiscard]] int CommandIndex() const { return commandIndex; }

private:
    void Preprocess();
    void RunLines();
    void ExecuteLine();
    void OnStepDone(std::uint64_t run);
    void AdvanceAfterStep();
    void Fail(const std::string& message);
    void Clear();
    [[nodiscard]] std::string FlowError(const std::string& text) const;

    const FtueFlow* activeFtueFlow = nullptr;
    int commandIndex = 0;
    std::unordered_map<std::string, int> labels;
    std::vector<int> forTimes;
    std::function<void()> onFtueDone;
    std::function<void()> onConsiderFtueCompleted;
    std::function<void(const std::string&)> onFlowFailed;
    TutorialCommandProcessor* commandProcessor = nullptr;
    bool isDebugging = false;
    std::shared_ptr<IFtueAnalytics> analytics;

    // Set while a line's Execute runs, so a finish inside it returns to the
    // loop instead of recursing.
    bool inLine_ = false;
    bool finishedInLine_ = false;
    bool inRunLoop_ = false;
    bool needsRun_ = false;
    std::uint64_t run_ = 0;
};

}  // namespace korvel::Commons::Ftue
