// The process-wide word list behind every word test of the game.
#include "game/CoreGameplay/LevelSystems/Validation/WordLookup.h"

#include <mutex>

namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation {

namespace {
// Keeps one word list for the whole process and forwards the game's word tests and the tools'
// queries to it. Both initializers build a complete list first and take this mutex only to move it
// into place. Queries do not take the mutex, so initialization has to be finished before other
// threads start asking.
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}
}  // namespace

WordList& WordLookup::Instance() {
    // Created on first use (the language makes that thread-safe); after start-up it is
    // only read.
    static WordList list;
    return list;
}

// The new list carries no letter-position index, so after this call the TryGet queries throw
// std::invalid_argument, even if InitializeEditor ran earlier.
void WordLookup::InitializeRuntime(std::string_view wordsText) {
    auto built = WordList::FromText(wordsText);
    auto& list = Instance();
    const std::lock_guard guard(Lock());
    list = std::move(built);
}

void WordLookup::InitializeEditor(std::string_view wordsText) {
    auto built = WordList::FromText(wordsText);
    // Throws when an entry has more than 30 letters; the shared list is not yet touched then and
    // keeps its content.
    built.ConstructWordLengthAndLetterPositionsStructure(kEditorMaxWordLength);
    auto& list = Instance();
    const std::lock_guard guard(Lock());
    list = std::move(built);
}

std::vector<std::string> WordLookup::ConstructWordsArray(std::string_view wordsText) {
    // Uses a temporary list, leaving the shared one alone. "cat\n\ndog" gives CAT and DOG, each
    // copied out because the views end with the list.
    const auto list = WordList::FromText(wordsText);
    std::vector<std::string> words;
    words.reserve(list.Count());
    for (std::size_t id = 0; id < list.Count(); ++id) {
        words.emplace_back(list.Word(id));
    }
    return words;
}

bool WordLookup::IsRealWord(std::string_view query) {
    return Instance().IsRealWord(query);
}

std::int64_t WordLookup::FindWordId(std::string_view query) {
    const auto id = Instance().FindWordId(query);
    // Ids start at 0, so -1 cannot collide with a word.
    return id ? static_cast<std::int64_t>(*id) : -1;
}

std::optional<std::string> WordLookup::TryGetWordOfLengthAndLetterInPosition(int length,
                                                                             Data::Letter letter,
                                                                             int position,
                                                                             std::mt19937& rng) {
    return Instance().TryGetWordOfLengthAndLetterInPosition(length, letter, position, rng);
}

std::optional<std::string> WordLookup::TryGetRandomWordOfLength(int length, std::mt19937& rng) {
    return Instance().TryGetRandomWordOfLength(length, rng);
}

std::optional<std::string> WordLookup::TryGetWordOfLengthAndLettersInPositions(
    int length, const std::vector<std::pair<Data::Letter, int>>& restrictions, std::mt19937& rng) {
    return Instance().TryGetWordOfLengthAndLettersInPositions(length, restrictions, rng);
}

const WordList& WordLookup::Words() {
    // The reference stays valid for later calls, but a new initialization replaces the content
    // behind it, along with the ids and views taken from it.
    return Instance();
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation
