// The words a new level must never show.
#include "tools/levelgen/DeniedWordList.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace plovets::tools {

// Reads a word file line by line into a sorted set, where repeated entries collapse into one; an
// unreadable file or the first malformed line throws, so no partial set is returned.
std::set<std::string> DeniedWordList::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error(path.generic_string() + ": cannot be read");
    }
    std::set<std::string> words;
    std::string line;
    // Skipped lines are counted too, so the number in the error matches the file.
    for (int number = 1; std::getline(in, line); ++number) {
        // A file with Windows line ends can leave a carriage return here, which would make a blank
        // line or a good word fail the letter test.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const bool plain = std::all_of(line.begin(), line.end(),
                                       [](char c) { return c >= 'A' && c <= 'Z'; });
        if (!plain) {
            throw std::runtime_error(path.generic_string() + ":" + std::to_string(number) +
                                     ": \"" + line + "\" is not an upper-case word");
        }
        words.insert(line);
    }
    return words;
}

}  // namespace plovets::tools
