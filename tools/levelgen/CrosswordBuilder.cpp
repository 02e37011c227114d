// Lays common words across and down a board so that every run of letters is a common word.
#include "tools/levelgen/CrosswordBuilder.h"

#include <algorithm>
#include <set>

#include "tools/levelgen/Draw.h"

namespace plovets::tools {

// Grows a board at random, one word at a time. The constructor sorts the words into buckets by
// length; Build lays a first word across, then keeps crossing letters already placed with words
// drawn from those buckets. Each later word is tried on a copy of the grid, which replaces the
// real one only if AllRunsAreWords accepts it. All chance comes from the caller's engine, so the
// same seed, word order and arguments give the same board.
CrosswordBuilder::CrosswordBuilder(const std::vector<std::string>& common)
    : common_(common.begin(), common.end()) {
    for (const auto& word : common) {
        // The index is the word length itself, so a longest word of 7 letters needs 8 buckets, 0
        // to 7.
        if (word.size() >= byLength_.size()) {
            byLength_.resize(word.size() + 1);
        }
        byLength_[word.size()].push_back(word);
    }
}

// Runs leaves out single letters, so a lone letter cannot fail the check, and an empty board
// passes.
bool CrosswordBuilder::AllRunsAreWords(const LetterGrid& grid) const {
    std::set<std::string> seen;
    for (const auto& run : grid.Runs()) {
        // Two letters are never a word; a word twice would be required only once, and
        // the player could not tell which copy goes where.
        if (run.size() < 3 || common_.count(run) == 0 || !seen.insert(run).second) {
            return false;
        }
    }
    return true;
}

// The width must be at least 3 and the height at least 1, because the first word has three letters
// or more and Draw needs a positive range for its start cell.
std::optional<LetterGrid> CrosswordBuilder::Build(int width, int height, int targetLetters,
                                                  int maxWords, int maxWordLength,
                                                  std::mt19937& rng) const {
    LetterGrid grid(width, height);
    // A length without a bucket gives a shared empty list, so callers need no bounds check and the
    // returned reference stays valid.
    const auto wordsOf = [&](int length) -> const std::vector<std::string>& {
        static const std::vector<std::string> none;
        return length >= 3 && static_cast<std::size_t>(length) < byLength_.size()
                   ? byLength_[static_cast<std::size_t>(length)]
                   : none;
    };

    // The first word lies across, as long as the board and the letter budget allow.
    {
        // With width 6, maxWordLength 5 and targetLetters 14, longest is 5 and the draw below adds
        // 0 to 2 to 3, giving a length of 3 to 5.
        const int longest = std::min({width, maxWordLength, std::max(3, targetLetters)});
        const int length =
            3 + static_cast<int>(Draw(rng, static_cast<std::size_t>(std::max(1, longest - 2))));
        const auto& pool = wordsOf(length);
        if (pool.empty()) {
            return std::nullopt;
        }
        const auto& word = pool[Draw(rng, pool.size())];
        const int x0 = static_cast<int>(Draw(rng, static_cast<std::size_t>(width - length + 1)));
        const int y0 = static_cast<int>(Draw(rng, static_cast<std::size_t>(height)));
        for (int i = 0; i < length; ++i) {
            grid.Set(x0 + i, y0, word[static_cast<std::size_t>(i)]);
        }
    }

    int words = 1;
    // Every refused placement uses up an attempt, which bounds the loop. Running out is no
    // failure: the board reached so far is still returned, perhaps with fewer letters than asked.
    for (int attempt = 0; attempt < 400 && words < maxWords; ++attempt) {
        if (grid.LetterCount() >= targetLetters) {
            break;
        }
        // Cross an existing letter with a new word in either direction.
        std::vector<std::pair<int, int>> letters;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (grid.At(x, y) != 0) {
                    letters.emplace_back(x, y);
                }
            }
        }
        // The first word is already down, so the list cannot be empty here.
        const auto [cx, cy] = letters[Draw(rng, letters.size())];
        const bool across = Draw(rng, 2) == 0;
        const int room = across ? width : height;
        const int length =
            3 + static_cast<int>(Draw(
                    rng, static_cast<std::size_t>(std::max(1, std::min(room, maxWordLength) - 2))));
        // A side shorter than three cells still draws length 3, because the range is held at 1 or
        // more; this turns it away.
        if (length > room) {
            continue;
        }
        // The letter of the new word, counted from 0, that lands on the chosen cell.
        const int k = static_cast<int>(Draw(rng, static_cast<std::size_t>(length)));
        // Across: cells (sx + i, cy). Down, read from the top: cells (cx, sy - i).
        const int sx = cx - k;
        // Rows are numbered upwards, so a down word starts above the crossing: with cy 2 and k 1
        // it starts at row 3, and cell(1) is row 2 again.
        const int sy = cy + k;
        const auto cell = [&, column = cx, row = cy](int i) {
            return across ? std::pair{sx + i, row} : std::pair{column, sy - i};
        };
        bool fits = true;
        int fresh = 0;
        std::string pattern;
        for (int i = 0; i < length && fits; ++i) {
            const auto [x, y] = cell(i);
            // At does no bounds check, so this test has to come first.
            fits = grid.IsInside(x, y);
            if (fits) {
                pattern.push_back(grid.At(x, y) == 0 ? '?' : grid.At(x, y));
                fresh += grid.At(x, y) == 0 ? 1 : 0;
            }
        }
        // With no fresh cell the word would add nothing. A word may overshoot the target by three
        // letters: at target 14 with 12 placed, 5 fresh letters pass and 6 do not.
        if (!fits || fresh == 0 || grid.LetterCount() + fresh > targetLetters + 3) {
            continue;
        }
        std::vector<const std::string*> matches;
        for (const auto& word : wordsOf(length)) {
            bool match = true;
            for (int i = 0; i < length && match; ++i) {
                match = pattern[static_cast<std::size_t>(i)] == '?' ||
                        pattern[static_cast<std::size_t>(i)] == word[static_cast<std::size_t>(i)];
            }
            if (match) {
                matches.push_back(&word);
            }
        }
        Shuffle(matches, rng);
        // Each try copies the board and rescans all its runs, so the number of tries is capped.
        const std::size_t tries = std::min<std::size_t>(matches.size(), 40);
        for (std::size_t t = 0; t < tries; ++t) {
            // The pattern covers only the word's own cells. Letters beside or beyond it can
            // lengthen a run or form new ones, which shows only on the whole board.
            auto candidate = grid;
            for (int i = 0; i < length; ++i) {
                const auto [x, y] = cell(i);
                candidate.Set(x, y, (*matches[t])[static_cast<std::size_t>(i)]);
            }
            if (AllRunsAreWords(candidate)) {
                grid = std::move(candidate);
                // Counts placements, not runs: laying CATS over CAT leaves one run but counts
                // twice.
                ++words;
                break;
            }
        }
    }
    if (!AllRunsAreWords(grid)) {
        return std::nullopt;
    }
    return grid.Trimmed();
}

}  // namespace plovets::tools
