// Which runs of letters the scanner judges, and in which direction they read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CoreGameplay/LevelSystems/Validation/ElementGrid.h"
#include "game/CoreGameplay/LevelSystems/Validation/WordRunScanner.h"

namespace {

using korvel::Plovets::Data::GridElement;
using korvel::Plovets::Data::GridIndex;
using namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation;

// Rows as drawn on screen, top row first: '.' Blank, '#' Obstacle, '_' Void, letters.
ElementGrid Grid(const std::vector<std::string>& rowsTopFirst) {
    const int height = static_cast<int>(rowsTopFirst.size());
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // it.
    const int width = static_cast<int>(rowsTopFirst[0].size());
    ElementGrid grid(width, height);
    for (int row = 0; row < height; ++row) {
        // Grid y grows upwards while the rows are written from the top: of three rows, the first
        // gets y = 2.
        const int y = height - 1 - row;
        for (int x = 0; x < width; ++x) {
            const char c = rowsTopFirst[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)];
            grid.Set(x, y,
                     c == '.'   ? GridElement::Blank
                     : c == '#' ? GridElement::Obstacle
                     : c == '_' ? GridElement::Void
                                : static_cast<GridElement>(c));
        }
    }
    return grid;
}

std::vector<std::string> Texts(const std::vector<WordRun>& runs) {
    std::vector<std::string> texts;
    for (const auto& run : runs) {
        texts.push_back(run.text);
    }
    return texts;
}

// The scanner knows nothing of words: it reports a closed pair such as AT, which the word list
// never accepts, and leaves that verdict to its caller. An open end on either side is enough to
// drop a run.
TEST(WordRunScanner, JudgesOnlyRunsClosedAtBothEnds) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::string> runs;
    } cases[] = {
        {"edge to edge", {"CAT"}, {"CAT"}},
        {"two letters are judged", {"AT"}, {"AT"}},
        {"a single letter is not", {"#A#"}, {}},
        {"blank on the right leaves it open", {"CAT."}, {}},
        {"blank on the left leaves it open", {".CAT"}, {}},
        {"void and obstacle close it", {"_CAT#DOG"}, {"CAT", "DOG"}},
        {"blanks split a row", {"AB.CD"}, {}},
        {"obstacle splits a row", {"AB#CD"}, {"AB", "CD"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Texts(WordRunScanner::FindClosedRuns(Grid(c.rows))), c.runs) << c.name;
    }
}

TEST(WordRunScanner, ReadsRowsLeftToRightAndColumnsTopDown) {
    // C A T
    // O # .
    // W # .
    const auto runs = WordRunScanner::FindClosedRuns(Grid({"CAT", "O#_", "W#_"}));
    // The other two columns hold one letter each above closed cells, so they add no run.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "CAT");
    EXPECT_EQ(runs[0].direction, RunDirection::Horizontal);
    EXPECT_EQ(runs[0].start, (GridIndex{0, 2}));
    // Both runs start at the shared C in (0,2). Two steps along the row raise x to 2; two steps
    // down the column lower y to 0.
    EXPECT_EQ(runs[0].CellAt(2), (GridIndex{2, 2}));
    EXPECT_EQ(runs[1].text, "COW");
    EXPECT_EQ(runs[1].direction, RunDirection::Vertical);
    EXPECT_EQ(runs[1].start, (GridIndex{0, 2}));
    EXPECT_EQ(runs[1].CellAt(2), (GridIndex{0, 0}));
}

// AN lies at y = 2 and TO at y = 4, so AN comes first although it is drawn lower. BE, in the last
// column, follows once all rows are done.
TEST(WordRunScanner, ListsRowsBottomUpBeforeColumnsLeftToRight) {
    const auto runs = WordRunScanner::FindClosedRuns(Grid({"TO_", "#__", "AN_", "__B", "__E"}));
    EXPECT_EQ(Texts(runs), (std::vector<std::string>{"AN", "TO", "BE"}));
}

TEST(WordRunScanner, ReusedStorageIsCleared) {
    // The three old entries must disappear even though this board has no closed run to put in
    // their place.
    std::vector<WordRun> runs(3);
    WordRunScanner::FindClosedRuns(Grid({"A."}), runs);
    EXPECT_TRUE(runs.empty());
}

}  // namespace
