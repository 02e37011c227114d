// The words a new level must never show: rare, old-fashioned or unkind words that the
// common-word list lets through. Kept as data beside the generator.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace plovets::tools {

class DeniedWordList {
public:
    DeniedWordList() = delete;

    // One upper-case word a line; blank lines and lines starting with '#' are skipped.
    // A line with anything else throws std::runtime_error naming the file and line, so a
    // typo cannot quietly let a word through.
    static std::set<std::string> ReadFile(const std::filesystem::path& path);
};

}  // namespace plovets::tools
