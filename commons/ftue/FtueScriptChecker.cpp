// The checks made on a script before it may run.
#include "commons/ftue/FtueScriptChecker.h"

#include <exception>
#include <map>
#include <vector>

#include "commons/ftue/Commands/CommandTools.h"
#include "commons/ftue/FtueCommandLine.h"
#include "commons/ftue/TutorialFlowProcessor.h"

namespace korvel::Commons::Ftue {

namespace {

// Validates a whole flow before it runs and throws FtueScriptError, with line, column and
// expectation, at the first problem found. One pass splits each step, looks up its command and
// lets that command's own Build judge the parameters, gathering labels and jumps on the way. Rules
// that need the whole script come afterwards: jump targets, the resume label and the last line.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

}  // namespace

void FtueScriptChecker::Check(const FtueFlow& flow, const TutorialCommandProcessor& commands,
                              const std::string& script) {
    // Throws on every call, so the code after a fail may assume that the tested condition holds.
    auto fail = [&](int line, int column, const std::string& message,
                    const std::string& expected) {
        throw FtueScriptError(flow.id, script, line, column, message, expected);
    };
    auto lineOf = [&](std::size_t index) {
        const int line = flow.steps[index].Line;
        return line > 0 ? line : static_cast<int>(index) + 1;
    };
    // Later code takes step 0 and the last parsed line for granted, so an empty flow has to stop
    // here.
    if (flow.steps.empty()) {
        fail(1, 1, "The script has no lines", "at least an EndFlow line");
    }

    struct Jump {
        std::size_t Index;
        std::string Label;
        int Column;
    };
    std::map<std::string, std::size_t> labels;
    std::vector<Jump> jumps;
    std::vector<FtueCommandLine> lines;
    for (std::size_t i = 0; i < flow.steps.size(); ++i) {
        const int line = lineOf(i);
        const FtueCommandLine parts = FtueCommandLine::Extract(flow.steps[i].commandLine);
        if (parts.Name.empty()) {
            fail(line, 1, "The line is empty", "a command name");
        }
        IFtueCommand* command = commands.Find(parts.Name);
        if (command == nullptr) {
            fail(line, parts.NameColumn, "Unknown command " + parts.Name,
                 "one of " + Joined(commands.Names()));
        }
        std::string reason;
        bool built = false;
        // Build may throw instead of returning false, as GoToLabelFor does for a count that is no
        // whole number. Both ways end as a reason reported at this line.
        try {
            built = command->Build(parts.Parameters, reason);
        } catch (const std::exception& error) {
            reason = error.what();
        }
        if (!built) {
            const auto types = command->ParameterTypes();
            // A command that declares no parameter types accepts any count here; otherwise the
            // number of words must match, and a mismatch is reported at the command name.
            const bool countFits = !types || types->size() == parts.Parameters.size();
            int column = parts.NameColumn;
            if (countFits && !parts.ParameterColumns.empty()) {
                // The last parameter is the fallback when no single word can be blamed. In
                // "DisplayNarrative intro yes true" the loop finds yes, which is no Bool, and
                // moves the column from 28 to 24.
                column = parts.ParameterColumns.back();
                // The first parameter the command's own reader refuses.
                for (std::size_t p = 0; p < parts.Parameters.size() && types; ++p) {
                    const auto type = (*types)[p];
                    const std::string& word = parts.Parameters[p];
                    const bool bad =
                        (type == FtueParameterType::Bool && !Commands::CommandTools::ParseBool(word)) ||
                        (type == FtueParameterType::Int && !Commands::CommandTools::ParseInt(word)) ||
                        (type == FtueParameterType::Float &&
                         !Commands::CommandTools::ParseFloat(word));
                    if (bad) {
                        column = parts.ParameterColumns[p];
                        break;
                    }
                }
            }
            const std::size_t wanted = types ? types->size() : 0;
            fail(line, column, reason,
                 countFits ? "parameters the command can read"
                           : std::to_string(wanted) + " parameter" + (wanted == 1 ? "" : "s") +
                                 " separated by single spaces");
        }
        if (parts.Name == "DefineLabel") {
            // emplace keeps the first definition and reports false for a repeat, so the error
            // points at the second one.
            if (!labels.emplace(parts.Parameters[0], i).second) {
                fail(line, parts.ParameterColumns[0], "Label " + parts.Parameters[0] +
                     " is defined twice", "each label defined once");
            }
        } else if (parts.Name == "GoToLabel" || parts.Name == "GoToLabelFor") {
            // Jumps are only noted here, because a label may be defined further down than the jump
            // to it.
            jumps.push_back({i, parts.Parameters[0], parts.ParameterColumns[0]});
            // The dereference relies on Build having already refused a count that ParseInt cannot
            // read.
            if (parts.Name == "GoToLabelFor" && *Commands::CommandTools::ParseInt(parts.Parameters[1]) < 1) {
                fail(line, parts.ParameterColumns[1],
                     "A loop count of " + parts.Parameters[1] + " would never end",
                     "a count of at least 1");
            }
        }
        lines.push_back(parts);
    }
    for (const auto& jump : jumps) {
        if (labels.count(jump.Label) == 0) {
            fail(lineOf(jump.Index), jump.Column, "Label " + jump.Label + " is not defined",
                 "a label defined by DefineLabel in this script");
        }
    }
    if (flow.isResumable && labels.count(TutorialFlowProcessor::ResumeLabel) == 0) {
        // No single line is at fault for a missing label, so the error is placed at the first one.
        fail(lineOf(0), 1, "A resumable flow has no label ResumeFromHere",
             std::string("a line DefineLabel ") + TutorialFlowProcessor::ResumeLabel);
    }
    const FtueCommandLine& last = lines.back();
    // GoToLabel may also come last, since it always jumps away. GoToLabelFor may not: once its
    // count is used up, the flow goes on to the line after it.
    if (last.Name != "EndFlow" && last.Name != "GoToLabel") {
        fail(lineOf(lines.size() - 1), last.EndColumn,
             "The script runs past its last line", "EndFlow as the last line");
    }
}

}  // namespace korvel::Commons::Ftue
