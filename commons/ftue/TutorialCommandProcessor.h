// The command registry and dispatcher: one object per command class, looked
// up by its exact short name, and one slot for the command now running. Each
// run gets its own finish callback, so a command that calls back twice, or
// late after its flow has gone, changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/ftue/FtueCommandSet.h"
#include "commons/ftue/IFlowController.h"
#include "commons/ftue/IFtueCommand.h"
#include "commons/ftue/IFtueControl.h"
#include "commons/ftue/INarrativeProvider.h"

namespace korvel::Commons::Ftue {

class TutorialCommandProcessor {
public:
    TutorialCommandProcessor(IFlowController& flowController, IFtueControl& control,
                             INarrativeProvider& narrativeProvider)
        : flowController(flowController), control(control), narrativeProvider(narrativeProvider) {}
    TutorialCommandProcessor(const TutorialCommandProcessor&) = delete;
    TutorialCommandProcessor& operator=(const TutorialCommandProcessor&) = delete;

    // Adds the classes of one set; a set nobody registered throws
    // std::invalid_argument naming it.
    void LoadCommandsFrom(const FtueCommandSetTable& sets, const std::string& commandAssembly,
                          const std::string& commandNamespace);
    void LoadCommandsFrom(const FtueCommandSet& set);
    // Builds the registry; a name listed twice throws std::invalid_argument.
    void BufferCommands();

    // An unknown name throws std::out_of_range.
    [[nodiscard]] bool Preprocess(const std::string& command,
                                  const std::vector<std::string>& parameters, std::string& error);
    [[nodiscard]] bool ExecuteCommand(const std::string& commandName,
                                      const std::vector<std::string>& parameters,
                                      std::function<void()> onDone, std::string& error);
    void UpdateFrame(float deltaTime);
    // Forgets the running command and its callback, telling it to let go.
    void CancelRunning();

    [[nodiscard]] IFtueCommand* Find(const std::string& name) const;
    [[nodiscard]] IFtueCommand& Get(const std::string& name) const;
    [[nodiscard]] std::vector<std::string> Names() const;
    [[nodiscard]] bool IsRunning() const { return commandInExecution != nullptr; }

private:
    void OnCommandFinishedExecuting(std::uint64_t run);

    IFlowController& flowController;
    IFtueControl& control;
    INarrativeProvider& narrativeProvider;
    std::vector<std::pair<std::string, FtueCommandSet::Factory>> commandTypes;
    std::map<std::string, std::unique_ptr<IFtueCommand>> commandRegistry;
    IFtueCommand* commandInExecution = nullptr;
    std::function<void()> pendingCommandCallback;
    std::uint64_t run_ = 0;
};

}  // namespace korvel::Commons::Ftue
