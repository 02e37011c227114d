// A tutorial script that cannot run, found before it does: names the flow,
// the script resource, the line and column, what is wrong and what was
// expected there:
//   Ftue flow FirstLevelGreeting error Tutorials/FirstLevelGreeting:4:16:
//   Command: WaitForSeconds requires 1 parameters. (Parameters: 2) (expected ...)
#pragma once

#include <string>

#include "commons/ftue/FtueCommandProcessException.h"

namespace korvel::Commons::Ftue {

class FtueScriptError : public FtueCommandProcessException {
public:
    FtueScriptError(const std::string& flowId, std::string script, int line, int column,
                    std::string message, std::string expected)
        : FtueCommandProcessException("Ftue flow " + flowId + " error " + script + ":" +
                                      std::to_string(line) + ":" + std::to_string(column) + ": " +
                                      message +
                                      (expected.empty() ? "" : " (expected " + expected + ")")),
          script_(std::move(script)),
          line_(line),
          column_(column),
          message_(std::move(message)),
          expected_(std::move(expected)) {}

    const std::string& Script() const { return script_; }
    int Line() const { return line_; }
    int Column() const { return column_; }
    const std::string& Message() const { return message_; }
    const std::string& Expected() const { return expected_; }

private:
    std::string script_;
    int line_;
    int column_;
    std::string message_;
    std::string expected_;
};

}  // namespace korvel::Commons::Ftue
