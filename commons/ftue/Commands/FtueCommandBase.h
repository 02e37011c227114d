// What most script commands share: they keep their collaborators, need no
// preprocessing and no frame updates.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commons/ftue/Commands/CommandTools.h"
#include "commons/ftue/IFtueCommand.h"

namespace korvel::Commons::Ftue::Commands {

class FtueCommandBase : public IFtueCommand {
public:
    void Initialize(IFlowController& flow, IFtueControl& ftueControl,
                    INarrativeProvider& narrative) override {
        flowController = &flow;
        control = &ftueControl;
        narrativeProvider = &narrative;
    }
    void Preprocess() override {}
    void UpdateFrame(float) override {}
    [[nodiscard]] bool RequiresUpdate() const override { return false; }
    [[nodiscard]] bool RequiresPreprocess() const override { return false; }
    [[nodiscard]] std::optional<std::vector<FtueParameterType>> ParameterTypes() const override {
        return std::nullopt;
    }
    [[nodiscard]] bool Build(const std::vector<std::string>& parameters,
                             std::string& reason) override {
        return CommandTools::CheckParameterIntegrity(*this, parameters, reason);
    }

protected:
    // Set once by Initialize; the engine that owns them outlives its commands.
    IFlowController* flowController = nullptr;
    IFtueControl* control = nullptr;
    INarrativeProvider* narrativeProvider = nullptr;
};

// A command of one string parameter (a target or group id) that acts on the
// UI through the tutorial control and finishes at once.
class ControlTargetCommand : public FtueCommandBase {
public:
    [[nodiscard]] std::optional<std::vector<FtueParameterType>> ParameterTypes() const override {
        return std::vector<FtueParameterType>{FtueParameterType::String};
    }
    [[nodiscard]] bool Build(const std::vector<std::string>& parameters,
                             std::string& reason) override {
        targetId.clear();
        const bool fits = CommandTools::CheckParameterIntegrity(*this, parameters, reason);
        if (fits) {
            targetId = parameters[0];
        }
        return fits;
    }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        Apply(*control, targetId);
        commandFinishedExecuting();
    }

protected:
    virtual void Apply(IFtueControl& ftueControl, const std::string& id) = 0;
    std::string targetId;
};

// A parameterless command that acts on the tutorial control and finishes at once.
class ControlActionCommand : public FtueCommandBase {
public:
    void Execute(std::function<void()> commandFinishedExecuting) override {
        Apply(*control);
        commandFinishedExecuting();
    }

protected:
    virtual void Apply(IFtueControl& ftueControl) = 0;
};

}  // namespace korvel::Commons::Ftue::Commands
