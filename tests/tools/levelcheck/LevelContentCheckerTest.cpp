// The level checker accepts a sound catalogue and names the level, phase and rule of each
// fault in small broken fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "game/CoreGameplay/LevelSystems/Validation/WordList.h"
#include "game/Data/LevelDataException.h"
#include "game/Data/LevelDataLoader.h"
#include "game/Level/LevelContentLoader.h"
#include "tools/levelcheck/LevelContentChecker.h"
#include "tools/levelcheck/StagingPageCounter.h"

namespace {

using korvel::Plovets::CoreGameplay::LevelSystems::Validation::WordList;
using korvel::Plovets::Data::LevelDataLoader;
using plovets::tools::CheckFinding;
using plovets::tools::LevelContentChecker;

// Two kinds of fixture live here: "good" is a whole asset folder with its own word list and Levels
// folder, while "bad" holds single level files that are handed to the checker one by one.
const std::filesystem::path kFixtures = std::filesystem::path(PLOVETS_TEST_DATA_DIR) / "levelcheck";

class LevelContentCheckerTest : public testing::Test {
protected:
    // Members are initialised in the order they are declared, so words_ and staging_ have to stand
    // above checker_, which is built from both. GoogleTest makes a new fixture object for each
    // test, so no test sees another's state.
    WordList words_ = WordList::FromFile(kFixtures / "good" / "Words.txt");
    // The word list comes from the fixtures but the staging layout from the shipped assets, so a
    // change to the shipped layout can change the page counts these tests rely on.
    plovets::tools::StagingLayout staging_ =
        plovets::tools::StagingPageCounter::ReadShippedLayout(PLOVETS_DEFAULT_ASSETS_DIR);
    LevelContentChecker checker_{words_, staging_};
};

bool HasRule(const std::vector<CheckFinding>& findings, const std::string& rule) {
    return std::any_of(findings.begin(), findings.end(),
                       [&](const CheckFinding& f) { return f.rule == rule; });
}

// Used as the failure message, so that a failed expectation shows which findings came back; an
// empty list gives an empty string.
std::string Describe(const std::vector<CheckFinding>& findings) {
    std::string text;
    for (const auto& finding : findings) {
        text += finding.ToString() + "\n";
    }
    return text;
}

// The other tests start from these fixtures and change one thing, so a level added to "good" must
// pass every rule of the checker.
TEST_F(LevelContentCheckerTest, AcceptsASoundCatalogue) {
    const auto findings = checker_.CheckAssets(kFixtures / "good");
    EXPECT_TRUE(findings.empty()) << Describe(findings);
}

// The file name without its extension must equal the level name inside the file, because the
// findings' level is compared with it.
TEST_F(LevelContentCheckerTest, NamesTheRuleEachBrokenLevelBreaks) {
    const struct {
        const char* file;
        const char* rule;
    } cases[] = {
        {"overlapping_piece", "solution-fits"},
        {"run_not_a_word", "solution-wins"},
        {"phase_words_missing_one", "phase-words"},
        {"phase_words_extra", "phase-words"},
        {"wrong_second_position", "correct-positions"},
        {"key_stands_at_start", "keys"},
        {"key_word_under_its_lock", "keys"},
        {"key_word_not_in_solution", "keys"},
        {"key_drawn_inside_another_word", "keys"},
        {"lock_without_key", "locks"},
    };
    // Each file has to get through the loader first: a fault the loader itself refuses would throw
    // here and belongs in the load test further down. HasRule lets one fault raise several
    // findings, but each of them must name this level, this file and phase 1, counted from one.
    for (const auto& c : cases) {
        const auto file = (kFixtures / "bad" / (std::string(c.file) + ".json")).generic_string();
        const auto level = LevelDataLoader::LoadLevelDatum(file);
        const auto findings = checker_.CheckLevel(level, file);
        // An ASSERT leaves the whole test, so the cases after a level without findings are not
        // run.
        ASSERT_FALSE(findings.empty()) << c.file;
        EXPECT_TRUE(HasRule(findings, c.rule)) << c.file << ":\n" << Describe(findings);
        for (const auto& finding : findings) {
            EXPECT_EQ(finding.level, c.file);
            EXPECT_EQ(finding.phaseNumber, 1);
            EXPECT_EQ(finding.file, file);
        }
    }
}

TEST_F(LevelContentCheckerTest, RejectsMorePiecesThanOneStagingPageHolds) {
    auto level =
        LevelDataLoader::LoadLevelDatum(kFixtures / "good/Levels/Standard/Check_Good.json");
    auto& pieces = level.phaseData[0].blockDataArray;
    // Adds copies of the first piece until the plan needs a second page, so the test holds
    // whatever number of pieces the shipped layout fits on one. The copies keep the first piece's
    // correct positions and so overlap in the solution, which is why only the presence of
    // "staging" is asked for.
    while (plovets::tools::StagingPageCounter::CountPages(pieces, staging_) < 2) {
        // A std::vector accepts one of its own elements here, even when it has to reallocate.
        pieces.push_back(pieces[0]);
    }
    EXPECT_TRUE(HasRule(checker_.CheckLevel(level, "f.json"), "staging"));
}

// The checker refuses what the game refuses at load, and its own solution test holds for data
// handed to it directly (the generator's), even for positions near the int range.
TEST_F(LevelContentCheckerTest, RefusesPiecesOutsideTheGridAtLoadAndInItsSolution) {
    const auto file = (kFixtures / "bad" / "piece_outside_grid.json").generic_string();
    try {
        (void)LevelDataLoader::LoadLevelDatum(file);
        // Reached only when the load did not throw.
        ADD_FAILURE() << "loaded";
    } catch (const korvel::Plovets::Data::LevelDataException& error) {
        // The phase number counts from one, while the indices in the field path count from zero.
        EXPECT_EQ(error.Level(), "piece_outside_grid");
        EXPECT_EQ(error.PhaseNumber(), 1);
        EXPECT_EQ(error.Field(), "blockDataArray[0].correctPositions[0]");
    }
    auto level =
        LevelDataLoader::LoadLevelDatum(kFixtures / "good/Levels/Standard/Check_Good.json");
    // One column left of the grid, far to the right, and both ends of int. At the upper end a
    // bounds test that first added a cell's offset to x would overflow a signed int, which is
    // undefined behaviour.
    for (const int x :
         {-1, 1000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        // A new copy for each x, so one bad position does not carry over into the next round.
        auto phase = level.phaseData[0];
        phase.blockDataArray[0].correctPositions[0].x = x;
        korvel::Plovets::CoreGameplay::LevelSystems::Validation::ElementGrid solution;
        std::string problem;
        EXPECT_FALSE(LevelContentChecker::BuildSolution(phase, solution, problem)) << x;
        EXPECT_NE(problem.find("outside the grid"), std::string::npos) << problem;
    }
}

TEST_F(LevelContentCheckerTest, CrossChecksNamesOfOrderTimeTableAndData) {
    korvel::Plovets::Level::PlovetsWorldParameters world;
    korvel::Plovets::Level::LevelContentLoader::Load(kFixtures / "good" / "Levels", world);
    // Breaks the names in three ways at once: "Nowhere" is ordered but has no data, Check_Second
    // has data but is no longer ordered, and "Gone" has a time but no level.
    world.standardLevelOrderContainer.levelNamesInOrder = {"Check_Good", "Nowhere"};
    world.timeLimitedLevelsData.levelTimeData.LevelTimeDataArray[0].levelName = "Gone";
    const auto findings = checker_.CheckCatalogue(world, "Levels");
    // The file is matched as a part of the finding's path, so the folder in front of it does not
    // matter.
    const auto mentions = [&](const std::string& level, const std::string& file) {
        return std::any_of(findings.begin(), findings.end(), [&](const CheckFinding& f) {
            return f.rule == "names" && f.level == level && f.file.find(file) != std::string::npos;
        });
    };
    EXPECT_TRUE(mentions("Nowhere", "LevelOrderContainer.json")) << Describe(findings);
    EXPECT_TRUE(mentions("Check_Second", "LevelOrderContainer.json")) << Describe(findings);
    EXPECT_TRUE(mentions("Gone", "TimeLimitedLevelsData.json")) << Describe(findings);

    // Check_Good has two pieces, so this limit is one second below the least time the checker
    // allows for them.
    world.timeLimitedLevelsData.levelTimeData.LevelTimeDataArray.push_back(
        {"Check_Good", 2 * LevelContentChecker::kMinimumSecondsPerPiece - 1, 40, 20});
    EXPECT_TRUE(HasRule(checker_.CheckCatalogue(world, "Levels"), "time"));

    world.tutorialScenesCount = 2;
    EXPECT_TRUE(mentions("Nowhere", "LevelOrderContainer.json"));
    EXPECT_TRUE(HasRule(checker_.CheckCatalogue(world, "Levels"), "names"));
}

TEST_F(LevelContentCheckerTest, ReportsAFileThatDoesNotLoad) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "plovets_levelcheck_broken";
    // A folder left by an earlier run has to go first, since the copy below does not overwrite
    // files that already exist.
    std::filesystem::remove_all(folder);
    std::filesystem::copy(kFixtures / "good", folder, std::filesystem::copy_options::recursive);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the checker reads the file. The text is valid JSON and lacks only the phases.
    std::ofstream(folder / "Levels/Standard/Check_Second.json")
        << "{\"levelName\": \"Check_Second\"}";
    const auto findings = checker_.CheckAssets(folder);
    // The order still lists Check_Second, yet the level that failed to load must not bring a
    // second finding about a name without data.
    ASSERT_EQ(findings.size(), 1u) << Describe(findings);
    EXPECT_EQ(findings[0].rule, "loads");
    EXPECT_EQ(findings[0].level, "Check_Second");
    EXPECT_NE(findings[0].detail.find("phaseData"), std::string::npos) << findings[0].detail;
}

}  // namespace

// Across the catalogue: a phase asking for the same words as another is the same puzzle, and
// a word asked for by too many phases wears thin.
TEST_F(LevelContentCheckerTest, RefusesRepeatedPuzzlesAndWornOutWords) {
    korvel::Plovets::Level::PlovetsWorldParameters world;
    korvel::Plovets::Level::LevelContentLoader::Load(kFixtures / "good" / "Levels", world);
    // The unchanged catalogue gives no findings, so whatever comes later is due to the edits
    // below.
    EXPECT_TRUE(checker_.CheckCatalogue(world, "Levels").empty());

    auto& levels = world.standardLevelData.levelDataArray;
    auto copy = levels[0];  // Check_Good's words, in another order
    copy.levelName = "Check_Copy";
    // Reversed words show that phases are compared without regard to word order.
    std::reverse(copy.phaseData[0].phaseWords.begin(), copy.phaseData[0].phaseWords.end());
    levels.push_back(copy);
    // Without its place in the order the copy would also raise a "names" finding and break the
    // count of one.
    world.standardLevelOrderContainer.levelNamesInOrder.push_back("Check_Copy");
    auto findings = checker_.CheckCatalogue(world, "Levels");
    ASSERT_EQ(findings.size(), 1u) << Describe(findings);
    EXPECT_EQ(findings[0].rule, "phases-differ");
    EXPECT_EQ(findings[0].level, "Check_Copy");
    EXPECT_EQ(findings[0].phaseNumber, 1);
    EXPECT_NE(findings[0].detail.find("Check_Good phase 1"), std::string::npos)
        << findings[0].detail;

    // CAT stands in Check_Good and Check_Second; as often again in phases of their own it is
    // asked for once too often, and only CAT is named.
    levels.pop_back();
    world.standardLevelOrderContainer.levelNamesInOrder.pop_back();
    // With a limit of 3 this adds two levels, so CAT is used 2 + 2 = 4 times, one more than
    // allowed.
    for (int i = 0; i < LevelContentChecker::kMaxWordUses - 1; ++i) {
        auto more = levels[0];
        more.levelName = "Check_More" + std::to_string(i);
        // The second word grows with i, ACT and then ACTS, so that no two added phases ask for the
        // same words and "phases-differ" stays quiet. The words no longer match the copied pieces,
        // which the catalogue check does not report.
        more.phaseData[0].phaseWords = {"CAT", "ACT" + std::string(static_cast<std::size_t>(i), 'S')};
        levels.push_back(more);
        world.standardLevelOrderContainer.levelNamesInOrder.push_back(more.levelName);
    }
    findings = checker_.CheckCatalogue(world, "Levels");
    ASSERT_EQ(findings.size(), 1u) << Describe(findings);
    EXPECT_EQ(findings[0].rule, "word-reuse");
    EXPECT_NE(findings[0].detail.find("\"CAT\" is the answer of 4 phases"), std::string::npos)
        << findings[0].detail;
}
