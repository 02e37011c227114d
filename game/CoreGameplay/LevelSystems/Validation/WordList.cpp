// A word list read from text, with an exact-membership test and the level tools' queries.
#include "game/CoreGameplay/LevelSystems/Validation/WordList.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation {

namespace {

// Turns a word text into upper-cased entries packed end to end in one buffer, then answers two
// kinds of question about them. FromText splits the text and finishes by building the hash table,
// which the membership test probes by hash and confirms by text. The tools' draws use a separate
// index by length, letter and position, which must be constructed first; until then they throw.
// Both structures store entry ids, which are positions in offsets_, so entries must not be
// reordered once either exists.
constexpr std::size_t kMinimumWordLength = 3;

char ToUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A uniform draw from [0, n) that gives the same sequence with every standard library.
std::size_t Draw(std::mt19937& rng, std::size_t n) {
    const std::uint64_t range = static_cast<std::uint64_t>(std::mt19937::max()) + 1;
    // Values in the last, incomplete block of n would favour small results, so they are drawn
    // again. For n = 10 the range 4294967296 leaves a remainder of 6, so 4294967290 and above are
    // rejected. n must not be zero.
    const std::uint64_t limit = range - range % n;
    std::uint64_t value = rng();
    while (value >= limit) {
        value = rng();
    }
    return static_cast<std::size_t>(value % n);
}

}  // namespace

WordList WordList::FromText(std::string_view text) {
    WordList list;
    list.arena_.reserve(text.size());
    std::size_t start = 0;
    const auto finishEntry = [&](std::size_t end) {
        if (end > start) {
            const auto offset = static_cast<std::uint32_t>(list.arena_.size());
            for (std::size_t i = start; i < end; ++i) {
                list.arena_.push_back(ToUpper(text[i]));
            }
            list.offsets_.emplace_back(offset, static_cast<std::uint32_t>(end - start));
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            finishEntry(i);
            // Steps over the second half of a "\r\n" pair: in "cat\r\ndog" the first entry ends at
            // 3 and the next starts at 5.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    // The last line may have no break after it; if it has one, start equals the size and nothing
    // is added.
    finishEntry(text.size());
    list.BuildTable();
    return list;
}

WordList WordList::FromFile(const std::filesystem::path& file) {
    // Binary mode leaves the line breaks untouched for FromText to split.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("[WordLookup] cannot open the word list " + file.string());
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return FromText(text.str());
}

std::string_view WordList::Word(std::size_t id) const {
    const auto [offset, length] = offsets_.at(id);
    return std::string_view(arena_).substr(offset, length);
}

std::uint64_t WordList::Hash(std::string_view text) {
    // FNV-1a, then a final mix so the low bits used for the slot depend on every byte.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // Going through unsigned char keeps bytes above 127 from being sign-extended, so the hash
        // does not depend on whether char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    hash ^= hash >> 29;
    hash *= 0xbf58476d1ce4e5b9ull;
    hash ^= hash >> 32;
    return hash;
}

void WordList::BuildTable() {
    std::size_t capacity = 16;
    // Keeps the table at most half full, so a probe always reaches an empty slot and stops. 100
    // entries need 200 slots, and doubling from 16 gives 256. A power of two lets the mask replace
    // a modulo.
    while (capacity < offsets_.size() * 2) {
        capacity *= 2;
    }
    table_.assign(capacity, 0);
    const std::size_t mask = capacity - 1;
    for (std::size_t id = 0; id < offsets_.size(); ++id) {
        const auto word = Word(id);
        std::size_t slot = static_cast<std::size_t>(Hash(word)) & mask;
        bool duplicate = false;
        while (table_[slot] != 0) {
            if (Entry(table_[slot] - 1) == word) {
                duplicate = true;  // the earlier entry answers for both
                break;
            }
            slot = (slot + 1) & mask;
        }
        if (!duplicate) {
            table_[slot] = static_cast<std::uint32_t>(id + 1);
        }
    }
}

bool WordList::IsRealWord(std::string_view query) const {
    return FindWordId(query).has_value();
}

std::optional<std::size_t> WordList::FindWordId(std::string_view query) const {
    // A default-constructed list has no table, and without this test the mask would wrap around
    // and the probe would read outside it.
    if (query.size() < kMinimumWordLength || table_.empty()) {
        return std::nullopt;
    }
    const std::size_t mask = table_.size() - 1;
    std::size_t slot = static_cast<std::size_t>(Hash(query)) & mask;
    while (table_[slot] != 0) {
        if (Entry(table_[slot] - 1) == query) {
            return static_cast<std::size_t>(table_[slot] - 1);
        }
        slot = (slot + 1) & mask;
    }
    return std::nullopt;
}

void WordList::ConstructWordLengthAndLetterPositionsStructure(int maxWordLength) {
    if (maxWordLength < 0) {
        throw std::invalid_argument("[WordLookup] maxWordLength must not be negative");
    }
    std::vector<PositionMap> byLength(static_cast<std::size_t>(maxWordLength) + 1);
    for (std::size_t id = 0; id < offsets_.size(); ++id) {
        const auto word = Word(id);
        if (word.size() > static_cast<std::size_t>(maxWordLength)) {
            throw std::invalid_argument("[WordLookup] the entry \"" + std::string(word) +
                                        "\" is longer than " + std::to_string(maxWordLength) +
                                        " letters");
        }
        auto& map = byLength[word.size()];
        for (std::size_t i = 0; i < word.size(); ++i) {
            // Ids are visited in ascending order, so each id list comes out sorted; the binary
            // search in the multi-letter query relies on that. CAT with id 7 is filed under (C,0),
            // (A,1) and (T,2).
            map[{word[i], static_cast<int>(i)}].push_back(static_cast<std::uint32_t>(id));
        }
    }
    // Stored only once complete, so an entry that is too long throws and leaves the earlier index
    // in place.
    byLength_ = std::move(byLength);
}

void WordList::CheckLength(int length) const {
    // Index 0 is unused: an index built for 30 letters has 31 maps and accepts lengths 1 to 30.
    if (length < 1 || static_cast<std::size_t>(length) >= byLength_.size()) {
        throw std::invalid_argument("[WordLookup] Query word length not valid");
    }
}

std::optional<std::string> WordList::TryGetWordOfLengthAndLetterInPosition(
    int length, Data::Letter letter, int position, std::mt19937& rng) const {
    CheckLength(length);
    const auto& map = byLength_[static_cast<std::size_t>(length)];
    const auto it = map.find({static_cast<char>(letter), position});
    if (it == map.end() || it->second.empty()) {
        return std::nullopt;
    }
    return std::string(Word(it->second[Draw(rng, it->second.size())]));
}

std::optional<std::string> WordList::TryGetRandomWordOfLength(int length, std::mt19937& rng) const {
    CheckLength(length);
    const auto& map = byLength_[static_cast<std::size_t>(length)];
    if (map.empty()) {
        return std::nullopt;
    }
    // Draws a letter-position key first, then a word filed under it, so words do not have equal
    // chances. With CAT, CAR and DOG there are 7 keys; DOG is alone under three and comes up 3/7
    // of the time, the others 2/7 each.
    auto it = map.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(Draw(rng, map.size())));
    return std::string(Word(it->second[Draw(rng, it->second.size())]));
}

std::optional<std::string> WordList::TryGetWordOfLengthAndLettersInPositions(
    int length, const std::vector<std::pair<Data::Letter, int>>& restrictions,
    std::mt19937& rng) const {
    CheckLength(length);
    if (restrictions.empty()) {
        return TryGetRandomWordOfLength(length, rng);
    }
    const auto& map = byLength_[static_cast<std::size_t>(length)];
    if (map.empty()) {
        return std::nullopt;
    }
    std::vector<const std::vector<std::uint32_t>*> sets;
    for (const auto& [letter, position] : restrictions) {
        const auto it = map.find({static_cast<char>(letter), position});
        if (it == map.end()) {
            return std::nullopt;
        }
        sets.push_back(&it->second);
    }
    if (sets.size() == 1) {
        return std::string(Word((*sets[0])[Draw(rng, sets[0]->size())]));
    }
    // Intersects the id lists by walking the first in ascending order: {2, 5, 9} and {5, 9} give
    // 5. This path never touches rng, so the same restrictions always give the same word.
    for (const auto id : *sets[0]) {
        const bool inAll = std::all_of(sets.begin() + 1, sets.end(), [id](const auto* set) {
            return std::binary_search(set->begin(), set->end(), id);
        });
        if (inAll) {
            return std::string(Word(id));
        }
    }
    return std::nullopt;
}

std::size_t WordList::MemoryBytes() const {
    // Counts capacity rather than size, so reserved but unused room is included.
    return arena_.capacity() + offsets_.capacity() * sizeof(offsets_[0]) +
           table_.capacity() * sizeof(table_[0]);
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation
