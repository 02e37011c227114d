// The scheduled conditional callbacks, checked each frame or each physics
// step by whoever drives the registry.
#pragma once

#include <memory>
#include <vector>

#include "commons/ConditionalExecution/ConditionalExecutor.h"

namespace korvel::Commons::ConditionalExecution {

class ConditionalExecutionRegistry {
public:
    ConditionalExecutionRegistry() = default;
    ConditionalExecutionRegistry(const ConditionalExecutionRegistry&) = delete;
    ConditionalExecutionRegistry& operator=(const ConditionalExecutionRegistry&) = delete;

    // Throws std::out_of_range for a kind other than 0 or 1.
    void Schedule(std::shared_ptr<ConditionalExecutor> exec);
    // Throws std::out_of_range when exec is not scheduled.
    void Cancel(const std::shared_ptr<ConditionalExecutor>& exec);
    void UpdateFrame() { Check(updateExec_); }
    void UpdateFixFrame() { Check(fixedExec_); }
    void Clear();

private:
    using List = std::vector<std::shared_ptr<ConditionalExecutor>>;
    List& ListOf(int kind);
    static void Check(List& list);

    List fixedExec_;
    List updateExec_;
};

}  // namespace korvel::Commons::ConditionalExecution
