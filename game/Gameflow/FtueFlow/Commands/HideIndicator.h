// Script command "HideIndicator ID": hides the booster bar's tutorial
// indicator ID (one of the ids the bar carries); finishes at once.
#pragma once

#include "game/Gameflow/FtueFlow/Commands/GameCommandBase.h"
#include "game/Gameflow/FtueFlow/Domain/FtueIds.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Commands {

class HideIndicator final : public OptionCommand<std::size_t, Domain::FtueIds::IndicatorIds.size()> {
public:
    HideIndicator()
        : OptionCommand(Domain::FtueIds::IndicatorIds, "Hide Indicator > Unsupported indicator type:") {}
    [[nodiscard]] std::string Name() const override { return "HideIndicator"; }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        GameControl().HideFtueIndicator(Domain::FtueIds::IndicatorIds[option]);
        commandFinishedExecuting();
    }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Commands
