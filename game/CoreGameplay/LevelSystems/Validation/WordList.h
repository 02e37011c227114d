// A word list read from text, with an exact-membership test and the level tools' queries.
//
// All entries live in one character arena; an open-addressing hash table of entry ids
// answers membership with one hash and usually one comparison. Building from ~100k
// entries is a single pass over the text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Data/Letter.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation {

class WordList {
public:
    WordList() = default;
    WordList(const WordList&) = delete;
    WordList& operator=(const WordList&) = delete;
    WordList(WordList&&) noexcept = default;
    WordList& operator=(WordList&&) noexcept = default;

    // One entry per line of `text`, upper-cased (ASCII letters only; other bytes are kept),
    // split at "\r\n", "\r" and "\n"; empty lines are dropped, entries are not trimmed and
    // duplicates are kept. An entry's position in the list is its id.
    static WordList FromText(std::string_view text);
    // The same from a file; throws std::runtime_error naming the file when it cannot be read.
    static WordList FromFile(const std::filesystem::path& file);

    std::size_t Count() const { return offsets_.size(); }
    std::string_view Word(std::size_t id) const;

    // True exactly when `query` has at least three characters and is an entry of the list.
    // Entries are upper case, so a lower-case query is never a word.
    bool IsRealWord(std::string_view query) const;
    // The id of the entry a word test accepts `query` as; none when it is not a word. The
    // same text always gives the same id, so scans can compare words as numbers.
    std::optional<std::size_t> FindWordId(std::string_view query) const;

    // Builds the tools' index: for each length up to maxWordLength, which entries hold
    // which letter at which position. Throws std::invalid_argument when an entry is longer.
    void ConstructWordLengthAndLetterPositionsStructure(int maxWordLength);

    // Tool queries; each throws std::invalid_argument("... Query word length not valid")
    // for a length below 1 or above the structure's largest length. Draws use `rng`, so a
    // seeded generator gives the same words on every run.
    [[nodiscard]] std::optional<std::string> TryGetWordOfLengthAndLetterInPosition(
        int length, Data::Letter letter, int position, std::mt19937& rng) const;
    [[nodiscard]] std::optional<std::string> TryGetRandomWordOfLength(int length,
                                                                      std::mt19937& rng) const;
    // No restrictions: any word of the length. One: a word drawn from those that match it.
    // More: the first entry (lowest id) matching the first restriction that matches all.
    [[nodiscard]] std::optional<std::string> TryGetWordOfLengthAndLettersInPositions(
        int length, const std::vector<std::pair<Data::Letter, int>>& restrictions,
        std::mt19937& rng) const;

    // Bytes held by the list and its membership table (not the tools' index).
    std::size_t MemoryBytes() const;

private:
    using PositionKey = std::pair<char, int>;
    using PositionMap = std::map<PositionKey, std::vector<std::uint32_t>>;

    void BuildTable();
    // Word() without the bounds check, for ids the table itself holds; inline, as every
    // probe of the word test reads one.
    std::string_view Entry(std::uint32_t id) const {
        const auto [offset, length] = offsets_[id];
        return std::string_view(arena_.data() + offset, length);
    }
    static std::uint64_t Hash(std::string_view text);
    void CheckLength(int length) const;

    std::string arena_;
    // Each entry's (start, length) in the arena.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> offsets_;
    // Entry id + 1 per slot, 0 for an empty slot; the size is a power of two.
    std::vector<std::uint32_t> table_;
    std::vector<PositionMap> byLength_;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation
