// Lays common words across and down a board so that every run of letters is a common word.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "tools/levelgen/LetterGrid.h"

namespace plovets::tools {

class CrosswordBuilder {
public:
    // `common` holds the words a puzzle may show; every run the builder leaves is one.
    explicit CrosswordBuilder(const std::vector<std::string>& common);
    CrosswordBuilder(const CrosswordBuilder&) = delete;
    CrosswordBuilder& operator=(const CrosswordBuilder&) = delete;

    // A board of at most width x height with about `targetLetters` letters in `maxWords`
    // words or fewer, trimmed to its letters; none when the draw came out too small.
    std::optional<LetterGrid> Build(int width, int height, int targetLetters, int maxWords,
                                    int maxWordLength, std::mt19937& rng) const;

private:
    bool AllRunsAreWords(const LetterGrid& grid) const;

    std::vector<std::vector<std::string>> byLength_;
    std::unordered_set<std::string> common_;
};

}  // namespace plovets::tools
