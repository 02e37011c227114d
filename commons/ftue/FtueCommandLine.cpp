// Splitting a script line into its command and parameters.
#include "commons/ftue/FtueCommandLine.h"

#include <cctype>

namespace korvel::Commons::Ftue {

// Trims by moving two indices, then cuts at each space, treating the end as one more separator so
// that the last piece is closed too. The line " Say a  b " gives the name Say at column 2,
// parameters "a", "" and "b" at columns 6, 8 and 9, and EndColumn 10. A blank line still yields
// one piece, an empty name, which callers can test.
FtueCommandLine FtueCommandLine::Extract(std::string_view line) {
    std::size_t start = 0;
    std::size_t end = line.size();
    while (start < end && std::isspace(static_cast<unsigned char>(line[start])) != 0) {
        ++start;
    }
    while (end > start && std::isspace(static_cast<unsigned char>(line[end - 1])) != 0) {
        --end;
    }
    FtueCommandLine parts;
    parts.EndColumn = static_cast<int>(end) + 1;
    std::size_t pieceStart = start;
    bool first = true;
    for (std::size_t i = start; i <= end; ++i) {
        if (i == end || line[i] == ' ') {
            std::string piece(line.substr(pieceStart, i - pieceStart));
            const int column = static_cast<int>(pieceStart) + 1;
            if (first) {
                parts.Name = std::move(piece);
                parts.NameColumn = column;
                first = false;
            } else {
                parts.Parameters.push_back(std::move(piece));
                parts.ParameterColumns.push_back(column);
            }
            pieceStart = i + 1;
        }
    }
    return parts;
}

std::string FtueCommandLine::JoinedParameters() const {
    std::string text;
    for (std::size_t i = 0; i < Parameters.size(); ++i) {
        // An empty parameter still gets its separator: "a", "", "b" becomes a__b.
        text += (i == 0 ? "" : "_") + Parameters[i];
    }
    return text;
}

}  // namespace korvel::Commons::Ftue
