// Scheduling and checking of conditional callbacks.
#include "commons/ConditionalExecution/ConditionalExecutionRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace korvel::Commons::ConditionalExecution {

// Returns a reference so that callers change the member list itself. Schedule and Cancel both go
// through here, so an unknown kind throws in either.
ConditionalExecutionRegistry::List& ConditionalExecutionRegistry::ListOf(int kind) {
    if (kind == ConditionalExecutor::FixedStep) {
        return fixedExec_;
    }
    if (kind == ConditionalExecutor::Frame) {
        return updateExec_;
    }
    throw std::out_of_range("[ConditionalExecution] Unknown executor kind " + std::to_string(kind));
}

void ConditionalExecutionRegistry::Schedule(std::shared_ptr<ConditionalExecutor> exec) {
    if (!exec) {
        throw std::invalid_argument("[ConditionalExecution] No executor given");
    }
    // Nothing checks for duplicates: an executor scheduled twice is in the list twice, and Cancel
    // removes one entry per call.
    ListOf(exec->Kind).push_back(std::move(exec));
}

void ConditionalExecutionRegistry::Cancel(const std::shared_ptr<ConditionalExecutor>& exec) {
    if (exec) {
        auto& list = ListOf(exec->Kind);
        auto found = std::find(list.begin(), list.end(), exec);
        if (found != list.end()) {
            list.erase(found);
            return;
        }
    }
    throw std::out_of_range(
        "Unable to cancel, Conditional executor is not scheduled to begin with.");
}

void ConditionalExecutionRegistry::Check(List& list) {
    // Over a snapshot, last to first: a callback may schedule or cancel.
    const List snapshot = list;
    // With A, B, C scheduled, C is checked first. If its callback cancels A, the search below no
    // longer finds A and skips it. Anything scheduled meanwhile waits for the next check.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const auto& exec = *it;
        auto found = std::find(list.begin(), list.end(), exec);
        if (found == list.end()) {
            continue;
        }
        // An executor without a condition is dropped, and its OnDone isn't run.
        if (!exec->Criteria) {
            list.erase(found);
            continue;
        }
        if (exec->Criteria()) {
            list.erase(std::find(list.begin(), list.end(), exec));
            // The callback is taken out before Kill() and runs last, when exec has already left
            // the list, so it may schedule again.
            auto onDone = std::move(exec->OnDone);
            exec->Kill();
            if (onDone) {
                onDone();
            }
        }
    }
}

void ConditionalExecutionRegistry::Clear() {
    for (auto* list : {&fixedExec_, &updateExec_}) {
        for (const auto& exec : *list) {
            // Clearing kills each executor without calling OnDone here.
            exec->Kill();
        }
        list->clear();
        list->shrink_to_fit();
    }
}

}  // namespace korvel::Commons::ConditionalExecution
