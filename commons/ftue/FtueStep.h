// One line of a tutorial script: the command name and its parameters,
// separated by single spaces. Line is where it stands in its script resource
// (1-based; 0 for steps built in code), for messages.
#pragma once

#include <string>

namespace korvel::Commons::Ftue {

struct FtueStep {
    std::string commandLine;
    int Line = 0;

    template <class V>
    void Fields(V& v) {
        v("commandLine", commandLine);
    }
};

}  // namespace korvel::Commons::Ftue
