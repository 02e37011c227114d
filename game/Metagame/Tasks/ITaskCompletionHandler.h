// Hears a task bought and its item placed (the bookstore).
#pragma once

#include <memory>

namespace korvel::Plovets::Metagame {

class Task;

class ITaskCompletionHandler {
public:
    virtual ~ITaskCompletionHandler() = default;
    virtual void SetTaskIsPending(const std::shared_ptr<Task>& task) = 0;
    virtual void SetPendingTaskCompleted() = 0;
};

}  // namespace korvel::Plovets::Metagame
