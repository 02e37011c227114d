// A callback that runs once, the first time its condition holds when
// checked: each frame (kind 1) or each physics step (kind 0).
#pragma once

#include <functional>

namespace korvel::Commons::ConditionalExecution {

class ConditionalExecutor {
public:
    static constexpr int FixedStep = 0;
    static constexpr int Frame = 1;

    ConditionalExecutor(std::function<void()> onDone, std::function<bool()> criteria, int kind)
        : OnDone(std::move(onDone)), Criteria(std::move(criteria)), Kind(kind) {}
    ConditionalExecutor(const ConditionalExecutor&) = delete;
    ConditionalExecutor& operator=(const ConditionalExecutor&) = delete;

    // Drops both callbacks; a killed executor leaves at the next check
    // without running.
    void Kill() {
        OnDone = nullptr;
        Criteria = nullptr;
    }

    std::function<void()> OnDone;
    std::function<bool()> Criteria;
    const int Kind;
};

}  // namespace korvel::Commons::ConditionalExecution
