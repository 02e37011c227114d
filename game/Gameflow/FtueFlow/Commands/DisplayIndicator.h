// Script command "DisplayIndicator ID": shows the booster bar's tutorial
// indicator ID (one of the ids the bar carries); finishes at once.
#pragma once

#include "game/Gameflow/FtueFlow/Commands/GameCommandBase.h"
#include "game/Gameflow/FtueFlow/Domain/FtueIds.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Commands {

class DisplayIndicator final : public OptionCommand<std::size_t, Domain::FtueIds::IndicatorIds.size()> {
public:
    DisplayIndicator()
        : OptionCommand(Domain::FtueIds::IndicatorIds, "Display Indicator > Unsupported indicator type:") {}
    [[nodiscard]] std::string Name() const override { return "DisplayIndicator"; }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        GameControl().DisplayFtueIndicator(Domain::FtueIds::IndicatorIds[option]);
        commandFinishedExecuting();
    }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Commands
