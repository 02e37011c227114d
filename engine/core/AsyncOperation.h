// A queued scene load or unload. It is applied at the end of the frame it was
// requested in; isDone turns true then, and completed is raised once.
#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace engine {

class AsyncOperation {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    Event<AsyncOperation&> completed;
    // Runs fn when the operation completes, or at once if it already has.
    void OnCompleted(std::function<void(AsyncOperation&)> fn);

    // Scene system use.
    void Complete();

private:
    bool done_ = false;
};

}  // namespace engine
