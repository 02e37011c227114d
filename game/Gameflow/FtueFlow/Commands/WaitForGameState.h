// Script command "WaitForGameState STATE": finishes when the game flow next
// announces STATE after the line started (the state it is in then does not
// count).
#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "game/Gameflow/FtueFlow/Commands/GameCommandBase.h"
#include "game/Gameflow/GameFlowState.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Commands {

// Turns announcements of the game flow's state into the end of a script line. Initialize
// subscribes to the event given to the constructor, Execute stores the callback and the awaited
// state, and OnStateChanged finishes the line on the first match. The current state is never
// queried, so a script must reach this line before the announcement it needs.
inline constexpr std::array<const char*, 5> GameFlowStateNames{
    "Uninitialized", "LoadingCore", "CoreLoaded", "LoadingMeta", "MetaLoaded"};

class WaitForGameState final : public OptionCommand<GameFlowState, GameFlowStateNames.size()> {
public:
    // `stateChanged`: the game flow's announcements; none in tools that only check scripts.
    explicit WaitForGameState(engine::Event<GameFlowState>* stateChanged)
        : OptionCommand(GameFlowStateNames, "WaitForGameState > Unsupported flow state type:"),
          stateChanged_(stateChanged) {}
    [[nodiscard]] std::string Name() const override { return "WaitForGameState"; }
    [[nodiscard]] static engine::Color CommandColor() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    void Initialize(korvel::Commons::Ftue::IFlowController& flow,
                    korvel::Commons::Ftue::IFtueControl& ftueControl,
                    korvel::Commons::Ftue::INarrativeProvider& narrative) override {
        OptionCommand::Initialize(flow, ftueControl, narrative);
        // Without an event the command can still be initialized, but no announcement reaches
        // OnStateChanged, so an executed line would wait until Cancel.
        if (stateChanged_ != nullptr) {
            subscription_ = stateChanged_->SubscribeScoped(
                [this](GameFlowState state) { OnStateChanged(state); });
        }
    }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        onCommandFinishedExecuting = std::move(commandFinishedExecuting);
        targetState = option;
        // Announcements that came before this point were dropped by the waiting_ test. If the
        // target is MetaLoaded, a LoadingMeta announcement leaves the line waiting and the
        // following MetaLoaded ends it.
        waiting_ = true;
    }
    void Cancel() override {
        waiting_ = false;
        onCommandFinishedExecuting = nullptr;
    }

private:
    void OnStateChanged(GameFlowState state) {
        if (!waiting_ || state != targetState) {
            return;
        }
        waiting_ = false;
        auto finished = std::move(onCommandFinishedExecuting);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly. This
        // comes before the call because the callback may execute this command again and store a
        // new one.
        onCommandFinishedExecuting = nullptr;
        if (finished) {
            finished();
        }
    }

    engine::Event<GameFlowState>* stateChanged_;
    GameFlowState targetState = GameFlowState::Uninitialized;
    bool waiting_ = false;
    std::function<void()> onCommandFinishedExecuting;
    // Declared last and so destroyed first: the subscription, whose handler captures this, ends
    // before the callback member is gone.
    engine::Subscription subscription_;
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Commands
