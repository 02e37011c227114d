// What the game's tutorial commands share: the game's control (the engine's
// control seen as the game's), and the commands of one named parameter taken
// from a fixed list of options.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "commons/ftue/Commands/FtueCommandBase.h"
#include "game/Gameflow/FtueFlow/Domain/EnumNames.h"
#include "game/Gameflow/FtueFlow/Interfaces/IPlovetsFtueControl.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Commands {

class GameCommandBase : public korvel::Commons::Ftue::Commands::FtueCommandBase {
public:
    void Initialize(korvel::Commons::Ftue::IFlowController& flow,
                    korvel::Commons::Ftue::IFtueControl& ftueControl,
                    korvel::Commons::Ftue::INarrativeProvider& narrative) override {
        FtueCommandBase::Initialize(flow, ftueControl, narrative);
        plovetFtueControl = dynamic_cast<Interfaces::IPlovetsFtueControl*>(&ftueControl);
    }

protected:
    // The game's control; a line that needs it fails when the UI gave none.
    Interfaces::IPlovetsFtueControl& GameControl() const {
        if (plovetFtueControl == nullptr) {
            throw std::logic_error(Name() + " > The tutorial control has no game animations, "
                                            "indicators or player actions");
        }
        return *plovetFtueControl;
    }

    Interfaces::IPlovetsFtueControl* plovetFtueControl = nullptr;
};

// A command of one parameter naming a value of `Enum` (exact letter case);
// any other word fails with `reason` followed by the word.
template <class Enum, std::size_t N>
class OptionCommand : public GameCommandBase {
public:
    OptionCommand(const std::array<const char*, N>& names, const char* reasonText)
        : optionNames(names), reason_(reasonText) {}

    [[nodiscard]] std::optional<std::vector<korvel::Commons::Ftue::FtueParameterType>>
    ParameterTypes() const override {
        return std::vector<korvel::Commons::Ftue::FtueParameterType>{
            korvel::Commons::Ftue::FtueParameterType::String};
    }
    // One option list per parameter, for authoring tools and checks.
    [[nodiscard]] std::vector<std::vector<std::string>> ParameterOptions() const {
        return {Domain::NameList(optionNames)};
    }
    [[nodiscard]] bool Build(const std::vector<std::string>& parameters,
                             std::string& reason) override {
        if (!korvel::Commons::Ftue::Commands::CommandTools::CheckParameterIntegrity(
                *this, parameters, reason)) {
            return false;
        }
        const auto value = Domain::FromName<Enum>(optionNames, parameters[0]);
        if (!value) {
            reason = std::string(reason_) + " " + parameters[0];
            return false;
        }
        option = *value;
        return true;
    }

protected:
    Enum option{};

private:
    const std::array<const char*, N>& optionNames;
    const char* reason_;
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Commands
