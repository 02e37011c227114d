// Registry building and command dispatch.
#include "commons/ftue/TutorialCommandProcessor.h"

#include <stdexcept>

namespace korvel::Commons::Ftue {

// Turns command sets into a registry of ready objects and runs one command at a time from it. The
// order is fixed: load the sets, call BufferCommands, then preprocess or execute by name.
// ExecuteCommand puts the command into commandInExecution and keeps the caller's callback until
// the command reports its finish or CancelRunning drops both. The run_ counter ties each finish
// report to the execution that it belongs to.
void TutorialCommandProcessor::LoadCommandsFrom(const FtueCommandSetTable& sets,
                                                const std::string& commandAssembly,
                                                const std::string& commandNamespace) {
    const FtueCommandSet* set = sets.Find(commandAssembly, commandNamespace);
    if (set == nullptr) {
        throw std::invalid_argument("[Ftue] No command set " + commandNamespace + " in module '" +
                                    commandAssembly + "'");
    }
    LoadCommandsFrom(*set);
}

void TutorialCommandProcessor::LoadCommandsFrom(const FtueCommandSet& set) {
    // Only collects names and factories; no command object exists until BufferCommands runs.
    commandTypes.insert(commandTypes.end(), set.Commands.begin(), set.Commands.end());
}

// Meant to run once, after the last set is loaded: commandTypes is kept, so a second call would
// meet names already registered and throw.
void TutorialCommandProcessor::BufferCommands() {
    for (const auto& [name, factory] : commandTypes) {
        if (commandRegistry.count(name) != 0) {
            throw std::invalid_argument("[Ftue] Command " + name + " is defined twice");
        }
        auto command = factory();
        if (command == nullptr) {
            throw std::invalid_argument("The type $" + name + " does not implement IAction");
        }
        // Initialize comes before the command enters the registry, so whatever Find returns
        // already has its collaborators.
        command->Initialize(flowController, control, narrativeProvider);
        commandRegistry.emplace(name, std::move(command));
    }
}

// The registry keeps ownership; the returned pointer is valid only as long as this processor
// lives.
IFtueCommand* TutorialCommandProcessor::Find(const std::string& name) const {
    const auto it = commandRegistry.find(name);
    return it == commandRegistry.end() ? nullptr : it->second.get();
}

IFtueCommand& TutorialCommandProcessor::Get(const std::string& name) const {
    IFtueCommand* command = Find(name);
    if (command == nullptr) {
        throw std::out_of_range("[Ftue] Unknown command '" + name + "'");
    }
    return *command;
}

std::vector<std::string> TutorialCommandProcessor::Names() const {
    std::vector<std::string> names;
    // The registry is a std::map, so the names come out sorted, not in loading order.
    for (const auto& entry : commandRegistry) {
        names.push_back(entry.first);
    }
    return names;
}

bool TutorialCommandProcessor::Preprocess(const std::string& commandName,
                                          const std::vector<std::string>& parameters,
                                          std::string& error) {
    IFtueCommand& command = Get(commandName);
    commandInExecution = &command;
    if (!command.RequiresPreprocess()) {
        // Commands without a preprocessing step are not built here, so their bad parameters first
        // show up in ExecuteCommand.
        commandInExecution = nullptr;
        return true;
    }
    std::string reason;
    if (!command.Build(parameters, reason)) {
        error = "Preprocess> Error at current flow. Reason:" + reason;
        commandInExecution = nullptr;
        return false;
    }
    command.Preprocess();
    commandInExecution = nullptr;
    return true;
}

bool TutorialCommandProcessor::ExecuteCommand(const std::string& commandName,
                                              const std::vector<std::string>& parameters,
                                              std::function<void()> onDone, std::string& error) {
    error.clear();
    IFtueCommand& command = Get(commandName);
    commandInExecution = &command;
    std::string reason;
    if (!command.Build(parameters, reason)) {
        error = "ExecuteCommand> Error at current flow. Reason:" + reason;
        commandInExecution = nullptr;
        return false;
    }
    // The callback is stored before Execute because a command may finish inside that call.
    pendingCommandCallback = std::move(onDone);
    const std::uint64_t run = ++run_;
    command.Execute([this, run] { OnCommandFinishedExecuting(run); });
    // True means that the command was started; it may be finished already or still be waiting.
    return true;
}

void TutorialCommandProcessor::OnCommandFinishedExecuting(std::uint64_t run) {
    // If run 4 was cancelled and run 5 is active, a late report from 4 fails the first test. A
    // second report from 5 itself finds the slot empty.
    if (run != run_ || commandInExecution == nullptr) {
        return;
    }
    // The slot and the stored callback are emptied before the call, since the callback may start
    // the next command and fill both again.
    commandInExecution = nullptr;
    auto callback = std::move(pendingCommandCallback);
    pendingCommandCallback = nullptr;
    if (callback) {
        callback();
    }
}

void TutorialCommandProcessor::UpdateFrame(float deltaTime) {
    if (commandInExecution != nullptr && commandInExecution->RequiresUpdate()) {
        commandInExecution->UpdateFrame(deltaTime);
    }
}

void TutorialCommandProcessor::CancelRunning() {
    // Raised before Cancel, so a command that reports its finish while being cancelled is ignored.
    ++run_;
    if (commandInExecution != nullptr) {
        commandInExecution->Cancel();
    }
    commandInExecution = nullptr;
    pendingCommandCallback = nullptr;
}

}  // namespace korvel::Commons::Ftue
