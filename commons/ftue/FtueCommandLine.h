// One script line taken apart: white space at both ends removed, then split
// at every space; the first piece is the command name. Consecutive spaces
// give empty parameters, and other white space does not separate. Columns
// are 1-based positions in the line as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvel::Commons::Ftue {

struct FtueCommandLine {
    std::string Name;
    std::vector<std::string> Parameters;
    int NameColumn = 1;
    std::vector<int> ParameterColumns;
    // Just past the line's last character.
    int EndColumn = 1;

    static FtueCommandLine Extract(std::string_view line);
    // Parameters joined with "_", as progress reports and logs show them.
    [[nodiscard]] std::string JoinedParameters() const;
};

}  // namespace korvel::Commons::Ftue
