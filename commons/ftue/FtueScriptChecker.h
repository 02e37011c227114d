// Checks a flow's script against the command registry before it may run,
// so a bad script is reported at start-up, with its position, instead of
// failing halfway through a tutorial: every line names a known command whose
// parameters it accepts, labels are defined once, jumps and loops go to
// defined labels with counts of at least 1, a resumable flow has its resume
// label, and no path runs past the last line (it ends with EndFlow or a jump).
#pragma once

#include <string>

#include "commons/ftue/FtueFlow.h"
#include "commons/ftue/FtueScriptError.h"
#include "commons/ftue/TutorialCommandProcessor.h"

namespace korvel::Commons::Ftue {

class FtueScriptChecker {
public:
    FtueScriptChecker() = delete;
    // Throws FtueScriptError for the first fault; `script` names the source
    // in messages (the flow's resource, or its id for steps built in code).
    static void Check(const FtueFlow& flow, const TutorialCommandProcessor& commands,
                      const std::string& script);
};

}  // namespace korvel::Commons::Ftue
