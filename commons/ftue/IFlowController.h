// What script commands may do with the running flow.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace korvel::Commons::Ftue {

struct FtueFlow;

class IFlowController {
public:
    virtual ~IFlowController() = default;
    virtual void BeginFlow(const FtueFlow& flow, std::function<void()> onFtueDone,
                           std::function<void()> onConsiderFtueCompleted,
                           std::optional<bool> willResume) = 0;
    // Records `id` at the current line.
    virtual void AddLabel(const std::string& id) = 0;
    // Continues after the line of label `id`.
    virtual void GoToLabel(const std::string& id) = 0;
    virtual void EndFlow() = 0;
    // A counted loop back to `label`: the lines from it run times + 1 times.
    virtual void GoToLabelFor(const std::string& label, int times) = 0;
    virtual void ConsiderFtueAsComplete() = 0;
};

}  // namespace korvel::Commons::Ftue
