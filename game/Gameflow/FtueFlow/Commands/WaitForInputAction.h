// Script command "WaitForInputAction ACTION": finishes when the player next
// does ACTION (BlockDragged: places a piece on the grid).
#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "game/Gameflow/FtueFlow/Commands/GameCommandBase.h"
#include "game/Gameflow/FtueFlow/Domain/FtueUserActionTypes.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Commands {

class WaitForInputAction final
    : public OptionCommand<Domain::FtueUserActionTypes, Domain::FtueUserActionTypeNames.size()> {
public:
    WaitForInputAction()
        : OptionCommand(Domain::FtueUserActionTypeNames,
                        "WaitForInputAction > Unsupported action type:") {}
    [[nodiscard]] std::string Name() const override { return "WaitForInputAction"; }
    [[nodiscard]] static engine::Color CommandColor() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        onCommandFinishedExecuting = std::move(commandFinishedExecuting);
        const std::uint64_t run = ++run_;
        GameControl().AwaitUserAction(option, [this, run] { OnDone(run); });
    }
    void Cancel() override {
        ++run_;
        onCommandFinishedExecuting = nullptr;
    }

private:
    void OnDone(std::uint64_t run) {
        // A call back for a line that was cancelled meanwhile changes nothing.
        if (run != run_) {
            return;
        }
        auto finished = std::move(onCommandFinishedExecuting);
        onCommandFinishedExecuting = nullptr;
        if (finished) {
            finished();
        }
    }

    std::function<void()> onCommandFinishedExecuting;
    std::uint64_t run_ = 0;
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Commands
