// The contract of a tutorial script command. One object per command serves
// every line that names it; Build stores the line's parameters in it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commons/ftue/IFlowController.h"
#include "commons/ftue/IFtueControl.h"
#include "commons/ftue/INarrativeProvider.h"

namespace korvel::Commons::Ftue {

enum class FtueParameterType { String, Bool, Int, Float };

class IFtueCommand {
public:
    virtual ~IFtueCommand() = default;
    virtual void Initialize(IFlowController& flowController, IFtueControl& control,
                            INarrativeProvider& narrativeProvider) = 0;
    // False with `reason` set when the parameters do not fit.
    [[nodiscard]] virtual bool Build(const std::vector<std::string>& parameters,
                                     std::string& reason) = 0;
    virtual void Preprocess() = 0;
    // Calls `commandFinishedExecuting` when done, at once or later; a command
    // that never calls it stops the flow at its line.
    virtual void Execute(std::function<void()> commandFinishedExecuting) = 0;
    virtual void UpdateFrame(float deltaTime) = 0;
    [[nodiscard]] virtual bool RequiresUpdate() const = 0;
    [[nodiscard]] virtual bool RequiresPreprocess() const = 0;
    // None: the command takes no parameters and ignores words after its name.
    [[nodiscard]] virtual std::optional<std::vector<FtueParameterType>> ParameterTypes() const = 0;
    // The class short name lines use ("WaitForSeconds").
    [[nodiscard]] virtual std::string Name() const = 0;
    // Drops a pending finish callback: the flow it belonged to is gone.
    virtual void Cancel() {}
};

}  // namespace korvel::Commons::Ftue
