// Stand-in for the bookstore tasks: created from its settings, no task is
// offered yet.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Metagame/Tasks/TaskSystemParameters.h"

namespace korvel::Plovets::Metagame {

class TaskSystem final {
public:
    static std::shared_ptr<TaskSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
        auto system = std::make_shared<TaskSystem>();
        system->parameters_ = std::dynamic_pointer_cast<TaskSystemParameters>(record);
        return system;
    }
    TaskSystem() = default;
    TaskSystem(const TaskSystem&) = delete;
    TaskSystem& operator=(const TaskSystem&) = delete;

private:
    std::shared_ptr<TaskSystemParameters> parameters_;
};

}  // namespace korvel::Plovets::Metagame
