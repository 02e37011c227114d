// Script command "DisplayNarrative ID NEXT OVERLAY": shows a narrative
// dialog, with or without its Next button and its overlay (true or false in
// any letter case), and finishes when the dialog step is done.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

// Turns a checked script line into a call on the narrative provider. Build runs first and stores
// the id and the two flags; Execute then hands them over with a callback, and the line counts as
// finished only when the provider calls it back. Until then the command keeps no trace of the
// pending step, since the completion function travels inside the callback.
class DisplayNarrative final : public FtueCommandBase {
public:
    [[nodiscard]] std::string Name() const override { return "DisplayNarrative"; }
    [[nodiscard]] std::optional<std::vector<FtueParameterType>> ParameterTypes() const override {
        return std::vector<FtueParameterType>{FtueParameterType::String, FtueParameterType::Bool,
                                              FtueParameterType::Bool};
    }
    [[nodiscard]] bool Build(const std::vector<std::string>& parameters,
                             std::string& reason) override {
        narrativeId.clear();
        // The indexing below relies on this check having refused a wrong parameter count.
        if (!CommandTools::CheckParameterIntegrity(*this, parameters, reason)) {
            return false;
        }
        narrativeId = parameters[0];
        const auto next = CommandTools::ParseBool(parameters[1]);
        if (!next) {
            reason =
                "DisplayNarrative > Unable to process the second parameter which should be "
                "true/false but is " +
                parameters[1];
            return false;
        }
        const auto overlay = CommandTools::ParseBool(parameters[2]);
        if (!overlay) {
            reason =
                "DisplayNarrative > Unable to process the third parameter which should be "
                "true/false but is " +
                parameters[2];
            return false;
        }
        // Both flags are stored only after both words have parsed, so a refused word leaves the
        // previous pair untouched.
        willDisplayContinue = *next;
        willDisplayTheOverlay = *overlay;
        return true;
    }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        // The callback owns the completion function and does not capture this, so rebuilding the
        // command for another line cannot change which line gets finished. The string it receives
        // is ignored.
        narrativeProvider->DisplayNarrativeId(
            narrativeId, willDisplayContinue, willDisplayTheOverlay,
            [finished = std::move(commandFinishedExecuting)](const std::string&) { finished(); });
    }

private:
    std::string narrativeId;
    bool willDisplayContinue = false;
    bool willDisplayTheOverlay = false;
};

}  // namespace korvel::Commons::Ftue::Commands
