// The word test and the word list's reading of its text, and the level tools' queries.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "game/CoreGameplay/LevelSystems/Validation/WordList.h"
#include "game/CoreGameplay/LevelSystems/Validation/WordLookup.h"

namespace {

using korvel::Plovets::Data::Letter;
using namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation;

// Word lists are built from short texts and asked which strings count as words, which entries they
// keep, and which entries match a length and given letters. Parsing upper-cases the text and keeps
// file order, and the word test then needs an exact match of at least three letters. The drawing
// queries also need their index built first and a random generator from the caller. The last test
// goes through the single list that the whole process shares.
TEST(WordList, AWordHasThreeLettersAndIsAnEntry) {
    // A line feed, a carriage return with line feed and a lone carriage return each end an entry.
    const auto list = WordList::FromText("at\ncat\r\ncats\rdog \n\nTEA");
    const struct {
        const char* query;
        bool word;
    } cases[] = {
        {"CAT", true},  {"CATS", true},
        {"TEA", true},  {"AT", false},  // in the list, but two letters are never a word
        {"CA", false},                  // part of an entry
        {"ATS", false},                 // part of an entry
        {"cat", false},                 // the grid only ever asks in upper case
        {"DOG", false},                 // the entry keeps its trailing blank
        {"", false},    {"DOGS", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(list.IsRealWord(c.query), c.word) << c.query;
    }
}

TEST(WordList, KeepsEntriesInFileOrderUpperCasedWithDuplicates) {
    // Blank lines and the final line break add no entry, while the repeated b stays, which makes
    // three.
    const auto list = WordList::FromText("b\r\n\r\na\nb\n");
    ASSERT_EQ(list.Count(), 3u);
    EXPECT_EQ(list.Word(0), "B");
    EXPECT_EQ(list.Word(1), "A");
    EXPECT_EQ(list.Word(2), "B");
    EXPECT_EQ(WordLookup::ConstructWordsArray("x\ny"), (std::vector<std::string>{"X", "Y"}));
}

TEST(WordList, AnEmptyListKnowsNoWord) {
    EXPECT_FALSE(WordList().IsRealWord("CAT"));
    EXPECT_FALSE(WordList::FromText("").IsRealWord("CAT"));
}

TEST(WordList, ToolQueriesDrawMatchingEntriesReproducibly) {
    auto list = WordList::FromText("CAT\nCOT\nDOG\nCART\nTEA");
    // Builds the index the queries below draw from, for lengths up to 30.
    list.ConstructWordLengthAndLetterPositionsStructure(30);
    std::mt19937 rng(7);
    // Repeated draws give a wrong match, such as the four-letter CART, a chance to show up.
    for (int i = 0; i < 20; ++i) {
        const auto word = list.TryGetWordOfLengthAndLetterInPosition(3, Letter::C, 0, rng);
        ASSERT_TRUE(word);
        EXPECT_TRUE(*word == "CAT" || *word == "COT") << *word;
    }
    EXPECT_FALSE(list.TryGetWordOfLengthAndLetterInPosition(3, Letter::Z, 0, rng));
    EXPECT_FALSE(list.TryGetRandomWordOfLength(5, rng));
    EXPECT_EQ(
        list.TryGetWordOfLengthAndLettersInPositions(3, {{Letter::C, 0}, {Letter::O, 1}}, rng),
        "COT");
    EXPECT_FALSE(
        list.TryGetWordOfLengthAndLettersInPositions(3, {{Letter::D, 0}, {Letter::A, 1}}, rng));
    // Lengths outside 1 to 30 are errors, whereas a valid length without entries, like 5 above,
    // just finds nothing.
    EXPECT_THROW(list.TryGetRandomWordOfLength(0, rng), std::invalid_argument);
    EXPECT_THROW(list.TryGetRandomWordOfLength(31, rng), std::invalid_argument);

    std::mt19937 first(42);
    std::mt19937 second(42);
    EXPECT_EQ(list.TryGetRandomWordOfLength(3, first), list.TryGetRandomWordOfLength(3, second));
}

TEST(WordLookup, AnswersFromTheProcessWideList) {
    WordLookup::InitializeRuntime("plover\nwren");
    EXPECT_TRUE(WordLookup::IsRealWord("WREN"));
    EXPECT_FALSE(WordLookup::IsRealWord("CAT"));
    // Loading again replaces the list instead of adding to it, so WREN is gone.
    WordLookup::InitializeRuntime("cat");
    EXPECT_TRUE(WordLookup::IsRealWord("CAT"));
    EXPECT_FALSE(WordLookup::IsRealWord("WREN"));
}

}  // namespace
