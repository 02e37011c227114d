// Reads a tutorial script resource: one command line per line. Blank lines
// and lines whose first non-blank character is "#" are comments; every step
// keeps its line number for messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commons/ftue/FtueStep.h"

namespace korvel::Commons::Ftue {

class FtueScriptParser {
public:
    FtueScriptParser() = delete;
    [[nodiscard]] static std::vector<FtueStep> Parse(std::string_view text);
};

}  // namespace korvel::Commons::Ftue
