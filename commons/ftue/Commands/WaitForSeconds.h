// Script command "WaitForSeconds S": finishes at the first frame step at
// which S seconds of game time have passed, so it stands still while the game
// clock is paused; a wait of 0 finishes at the next frame step.
#pragma once

#include <functional>
#include <optional>

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class WaitForSeconds final : public FtueCommandBase {
public:
    // `gameClock` gives the scaled seconds since the game started.
    explicit WaitForSeconds(std::function<double()> gameClock) : clock(std::move(gameClock)) {}

    [[nodiscard]] std::string Name() const override { return "WaitForSeconds"; }
    [[nodiscard]] bool RequiresUpdate() const override { return true; }
    [[nodiscard]] std::optional<std::vector<FtueParameterType>> ParameterTypes() const override {
        return std::vector<FtueParameterType>{FtueParameterType::Float};
    }
    [[nodiscard]] bool Build(const std::vector<std::string>& parameters,
                             std::string& reason) override {
        onCommandFinished = nullptr;
        if (!CommandTools::CheckParameterIntegrity(*this, parameters, reason)) {
            return false;
        }
        const auto value = CommandTools::ParseFloat(parameters[0]);
        if (!value) {
            reason = "WaitForSeconds > Cannot parse input to the required float parameter.";
            return false;
        }
        seconds = *value;
        return true;
    }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        onCommandFinished = std::move(commandFinishedExecuting);
        executionTime = clock();
    }
    void UpdateFrame(float) override {
        if (executionTime && clock() - *executionTime >= static_cast<double>(seconds)) {
            executionTime.reset();
            auto finished = std::move(onCommandFinished);
            onCommandFinished = nullptr;
            if (finished) {
                finished();
            }
        }
    }
    void Cancel() override {
        executionTime.reset();
        onCommandFinished = nullptr;
    }

private:
    std::function<double()> clock;
    float seconds = 0.0F;
    std::optional<double> executionTime;
    std::function<void()> onCommandFinished;
};

}  // namespace korvel::Commons::Ftue::Commands
