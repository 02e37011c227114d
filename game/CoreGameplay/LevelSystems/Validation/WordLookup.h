// The process-wide word list behind every word test of the game.
//
// Built once when the level manager is created, from the text of the resource "Words";
// the level tools build it with the letter-position index as well. Until it is built
// every query answers false, so no phase can be won without a word list.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/CoreGameplay/LevelSystems/Validation/WordList.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation {

class WordLookup {
public:
    WordLookup() = delete;

    // Replaces the process-wide list with the entries of `wordsText` (the resource "Words").
    static void InitializeRuntime(std::string_view wordsText);
    // As InitializeRuntime, plus the letter-position index of the tool queries (up to 30
    // letters).
    static void InitializeEditor(std::string_view wordsText);

    // The entries of a word text, in file order, as the list reads them.
    static std::vector<std::string> ConstructWordsArray(std::string_view wordsText);

    // A text is a word exactly when it has at least 3 letters and is an entry of the list.
    static bool IsRealWord(std::string_view query);
    // The word's id in the list, or -1 when it is not a word (see WordList::FindWordId).
    static std::int64_t FindWordId(std::string_view query);

    [[nodiscard]] static std::optional<std::string> TryGetWordOfLengthAndLetterInPosition(
        int length, Data::Letter letter, int position, std::mt19937& rng);
    [[nodiscard]] static std::optional<std::string> TryGetRandomWordOfLength(int length,
                                                                             std::mt19937& rng);
    [[nodiscard]] static std::optional<std::string> TryGetWordOfLengthAndLettersInPositions(
        int length, const std::vector<std::pair<Data::Letter, int>>& restrictions,
        std::mt19937& rng);

    // The list itself, for readers that want it whole (the level tools).
    static const WordList& Words();

    static constexpr int kEditorMaxWordLength = 30;

private:
    static WordList& Instance();
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation
