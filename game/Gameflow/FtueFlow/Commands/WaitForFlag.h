// Script command "WaitForFlag FLAG": finishes when a screen next raises FLAG
// after the line started (a flag raised before does not count), and consumes
// the flag.
#pragma once

#include "engine/core/Event.h"
#include "game/Gameflow/FtueFlow/Commands/GameCommandBase.h"
#include "game/Gameflow/FtueFlow/Domain/FlagTypes.h"
#include "game/Gameflow/FtueFlow/FtueFlags.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Commands {

// Listens to FtueFlags from Initialize on, but reacts just between Execute and the awaited flag or
// Cancel. Execute stores the callback and the target, and OnFlagUpdated later compares every
// announcement with them. Because Execute never reads the registry, a flag that is already set
// does not finish the line.
class WaitForFlag final : public OptionCommand<Domain::FlagTypes, Domain::FlagTypeNames.size()> {
public:
    WaitForFlag() : OptionCommand(Domain::FlagTypeNames, "WaitForFlag > Unsupported flag type:") {}
    [[nodiscard]] std::string Name() const override { return "WaitForFlag"; }
    void Initialize(korvel::Commons::Ftue::IFlowController& flow,
                    korvel::Commons::Ftue::IFtueControl& ftueControl,
                    korvel::Commons::Ftue::INarrativeProvider& narrative) override {
        OptionCommand::Initialize(flow, ftueControl, narrative);
        subscription_ = FtueFlags::Instance().OnFlagUpdated.SubscribeScoped(
            [this](Domain::FlagTypes flag, bool value) { OnFlagUpdated(flag, value); });
    }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        onCommandFinishedExecuting = std::move(commandFinishedExecuting);
        targetFlag = option;
        isWaitingForAFlag = true;
    }
    void Cancel() override {
        isWaitingForAFlag = false;
        onCommandFinishedExecuting = nullptr;
    }

private:
    void OnFlagUpdated(Domain::FlagTypes flag, bool value) {
        // Clearing a flag raises the same event with false, so the value test keeps a cleared flag
        // from passing for a raised one.
        if (!isWaitingForAFlag || flag != targetFlag || !value) {
            return;
        }
        // Waiting ends before ClearFlag, which calls back into this method while it is still
        // running. The flag is also consumed before the callback, so the next line starts with it
        // cleared.
        isWaitingForAFlag = false;
        FtueFlags::Instance().ClearFlag(flag);
        // The callback may execute this command again and store a new callback, so the old one is
        // moved out and the member emptied first.
        auto finished = std::move(onCommandFinishedExecuting);
        onCommandFinishedExecuting = nullptr;
        if (finished) {
            finished();
        }
    }

    Domain::FlagTypes targetFlag = Domain::FlagTypes::NotSelected;
    bool isWaitingForAFlag = false;
    std::function<void()> onCommandFinishedExecuting;
    engine::Subscription subscription_;
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Commands
