// Script text to steps.
#include "commons/ftue/FtueScriptParser.h"

#include <cctype>

namespace korvel::Commons::Ftue {

// Cuts the text at each newline and turns every line that is neither blank nor a "#" remark into a
// step, with its leading blanks kept.
std::vector<FtueStep> FtueScriptParser::Parse(std::string_view text) {
    std::vector<FtueStep> steps;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        std::size_t first = 0;
        while (first < line.size() && std::isspace(static_cast<unsigned char>(line[first])) != 0) {
            ++first;
        }
        if (first == line.size() || line[first] == '#') {
            continue;
        }
        steps.push_back({std::string(line), lineNumber});
    }
    return steps;
}

}  // namespace korvel::Commons::Ftue
