// Proves that shipped levels can be played and won as authored.
#include "tools/levelcheck/LevelContentChecker.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "game/CoreGameplay/LevelSystems/Validation/WordRunScanner.h"
#include "game/Data/LevelDataException.h"
#include "game/Data/LevelDataLoader.h"
#include "game/Level/LevelContentLoader.h"
#include "tools/levelcheck/StagingPageCounter.h"

namespace plovets::tools {

namespace {

using korvel::Plovets::CoreGameplay::LevelSystems::Validation::ElementGrid;
using korvel::Plovets::CoreGameplay::LevelSystems::Validation::RunDirection;
using korvel::Plovets::CoreGameplay::LevelSystems::Validation::WordRun;
using korvel::Plovets::CoreGameplay::LevelSystems::Validation::WordRunScanner;
using korvel::Plovets::Data::BlockData;
using korvel::Plovets::Data::GridElement;
using korvel::Plovets::Data::GridIndex;
using korvel::Plovets::Data::IsLetterElement;
using korvel::Plovets::Data::LockType;
using korvel::Plovets::Data::PhaseDatum;

bool IsSquare(GridElement element) {
    return korvel::Plovets::Data::IsSquareElement(element);
}

// Gives text such as "CAT" at (2, 5) across, with the word in quotes.
std::string Describe(const WordRun& run) {
    return "\"" + run.text + "\" at (" + std::to_string(run.start.x) + ", " +
           std::to_string(run.start.y) + ") " +
           (run.direction == RunDirection::Horizontal ? "across" : "down");
}

std::string Cell(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Whether `block` with its root at `at` lies on Blank cells of the phase grid showing
// exactly the solution's elements.
bool MatchesSolution(const BlockData& block, GridIndex at, const ElementGrid& grid,
                     const ElementGrid& solution) {
    // Cells of the piece that are not squares are skipped, so they may hang over the edge or lie
    // on anything. The inside test comes first because the lookups after it need a valid cell; it
    // serves for the solution too, which is built from this same grid and has its size.
    for (int j = 0; j < block.Height(); ++j) {
        for (int i = 0; i < block.Width(); ++i) {
            const auto element = block.At(i, j);
            if (!IsSquare(element)) {
                continue;
            }
            const int x = at.x + i;
            const int y = at.y + j;
            if (!grid.IsInside(x, y) || grid.At(x, y) != GridElement::Blank ||
                solution.At(x, y) != element) {
                return false;
            }
        }
    }
    return true;
}

// The grid cells the piece's squares cover at its solution position.
std::vector<GridIndex> SquaresAtSolution(const BlockData& block) {
    std::vector<GridIndex> cells;
    // The first correct position is the one the solution is built from, so there must be at least
    // one. The cells are known to lie inside the grid only once BuildSolution has succeeded for
    // the phase.
    const auto root = block.correctPositions.front();
    for (int j = 0; j < block.Height(); ++j) {
        for (int i = 0; i < block.Width(); ++i) {
            if (IsSquare(block.At(i, j))) {
                cells.push_back({root.x + i, root.y + j});
            }
        }
    }
    return cells;
}

// The game draws a key beside the first place its word's letters appear in the solution,
// scanning rows from the bottom and each cell across before down. That place must be a
// judged run of exactly the word, or the key lands in the middle of another word.
bool KeySitsBesideItsRun(const std::string& word, const ElementGrid& solution) {
    // Letter elements carry their character as their value, so a cast is enough to compare. A
    // place beyond the edge counts as a mismatch, which lets the search start a word anywhere.
    const auto letterAt = [&](int x, int y, char c) {
        return solution.IsInside(x, y) && IsLetterElement(solution.At(x, y)) &&
               static_cast<char>(solution.At(x, y)) == c;
    };
    const auto n = static_cast<int>(word.size());
    const auto runs = WordRunScanner::FindClosedRuns(solution);
    for (int y = 0; y < solution.Height(); ++y) {
        for (int x = 0; x < solution.Width(); ++x) {
            // Rows count up from the bottom, so a word read downwards lowers y: CAT from (3, 6)
            // uses (3, 6), (3, 5) and (3, 4).
            for (const auto direction : {RunDirection::Horizontal, RunDirection::Vertical}) {
                bool match = true;
                for (int k = 0; k < n && match; ++k) {
                    match = direction == RunDirection::Horizontal
                                ? letterAt(x + k, y, word[static_cast<std::size_t>(k)])
                                : letterAt(x, y - k, word[static_cast<std::size_t>(k)]);
                }
                if (match) {
                    // Returns on the first match, good or bad, because that place is where the key
                    // is drawn. If ART is first met inside CARTS, the answer is false even when
                    // ART also stands alone further on.
                    return std::any_of(runs.begin(), runs.end(), [&](const WordRun& run) {
                        return run.direction == direction && run.start == GridIndex{x, y} &&
                               run.text == word;
                    });
                }
            }
        }
    }
    return false;
}

}  // namespace

// An empty level and a phase number of 0 mean that the finding concerns a whole file or folder,
// and those parts are left out of the text.
std::string CheckFinding::ToString() const {
    std::string text = file;
    if (!level.empty()) {
        text += ": level \"" + level + "\"";
    }
    if (phaseNumber > 0) {
        text += ", phase " + std::to_string(phaseNumber);
    }
    return text + ": rule \"" + rule + "\": " + detail;
}

LevelContentChecker::LevelContentChecker(
    const korvel::Plovets::CoreGameplay::LevelSystems::Validation::WordList& words,
    StagingLayout staging)
    : words_(words), staging_(std::move(staging)) {}

// Copies the starting grid and lays every piece at its first correct position. It stops at the
// first square that does not fit, so after a false result `solution` is only partly filled and
// just `problem` is of use.
bool LevelContentChecker::BuildSolution(const PhaseDatum& phase, ElementGrid& solution,
                                        std::string& problem) {
    solution = ElementGrid::FromLevelGridData(phase.phaseGridData);
    for (std::size_t b = 0; b < phase.blockDataArray.size(); ++b) {
        const auto& block = phase.blockDataArray[b];
        const auto root = block.correctPositions.front();
        for (int j = 0; j < block.Height(); ++j) {
            for (int i = 0; i < block.Width(); ++i) {
                const auto element = block.At(i, j);
                if (!IsSquare(element)) {
                    continue;
                }
                // In 64 bits: a position near the int range must not wrap round into the grid.
                const std::int64_t wideX = static_cast<std::int64_t>(root.x) + i;
                const std::int64_t wideY = static_cast<std::int64_t>(root.y) + j;
                const std::string where = "piece " + std::to_string(b) + " square " + Cell(i, j) +
                                          " at its first correct position " + Cell(root.x, root.y);
                // The bounds are tested on the wide values, so the casts to int below cannot
                // change them.
                if (wideX < 0 || wideY < 0 || wideX >= solution.Width() ||
                    wideY >= solution.Height()) {
                    problem = where + " lies outside the grid at (" + std::to_string(wideX) + "," +
                              std::to_string(wideY) + ")";
                    return false;
                }
                const int x = static_cast<int>(wideX);
                const int y = static_cast<int>(wideY);
                // Squares already laid are no longer Blank, so this one test catches both a piece
                // over the grid's own content and two pieces that overlap.
                if (solution.At(x, y) != GridElement::Blank) {
                    problem = where + " covers a cell that is not free at " + Cell(x, y);
                    return false;
                }
                solution.Set(x, y, element);
            }
        }
    }
    return true;
}

// Checks one phase and gathers everything it finds instead of stopping at the first problem,
// except when no solution can be built. The later rules build on the earlier results: the words
// formed feed the key rules, and the key colours feed the lock rules.
std::vector<CheckFinding> LevelContentChecker::CheckPhase(const PhaseDatum& phase,
                                                          const std::string& file,
                                                          const std::string& level,
                                                          int phaseNumber) const {
    std::vector<CheckFinding> findings;
    const auto fail = [&](const std::string& rule, const std::string& detail) {
        findings.push_back({file, level, phaseNumber, rule, detail});
    };

    // Laid out as the game lays it out, by the game's own plan.
    const int pages = StagingPageCounter::CountPages(phase, staging_);
    if (pages > 1) {
        fail("staging", "the " + std::to_string(phase.blockDataArray.size()) + " pieces need " +
                            std::to_string(pages) + " staging pages; a phase must fit on one");
    }
    // An empty phase is still checked further, with the starting grid standing as its solution.
    if (phase.blockDataArray.empty()) {
        fail("pieces", "the phase has no piece to place");
    }

    ElementGrid solution;
    std::string problem;
    // Everything below reads the solution at the pieces' cells without testing bounds, so it
    // cannot go on without a complete one. The staging and piece findings made so far are still
    // returned.
    if (!BuildSolution(phase, solution, problem)) {
        fail("solution-fits", problem);
        return findings;
    }
    const auto grid = ElementGrid::FromLevelGridData(phase.phaseGridData);

    // Every judged run of the solution must be a word, and at least one must stand.
    std::set<std::string> formed;
    for (const auto& run : WordRunScanner::FindClosedRuns(solution)) {
        if (words_.IsRealWord(run.text)) {
            formed.insert(run.text);
        } else {
            fail("solution-wins",
                 "the solution's closed run " + Describe(run) + " is not a word of the word list");
        }
    }
    // The set gathered above holds each accepted word once, however many runs spell it, and the
    // word and key rules below compare against it.
    if (formed.empty()) {
        fail("solution-wins", "the solution forms no word");
    }

    const std::set<std::string> required(phase.phaseWords.begin(), phase.phaseWords.end());
    // A set drops repeats, so CAT, CAT, DOG leaves two entries for three words and the sizes
    // differ.
    if (required.size() != phase.phaseWords.size()) {
        fail("phase-words", "phaseWords lists a word twice");
    }
    // The comparison runs both ways. If the solution forms CAT and DOG while phaseWords holds CAT
    // and COW, DOG is reported by this loop and COW by the next.
    for (const auto& word : formed) {
        if (required.count(word) == 0) {
            fail("phase-words", "the solution forms \"" + word + "\", which phaseWords lacks");
        }
    }
    for (const auto& word : required) {
        if (formed.count(word) == 0) {
            fail("phase-words", "phaseWords holds \"" + word + "\", which the solution lacks");
        }
    }

    for (std::size_t b = 0; b < phase.blockDataArray.size(); ++b) {
        const auto& block = phase.blockDataArray[b];
        // Starts at 1 because position 0 is where the solution came from. Any further position
        // must show the very same letters, as when two identical pieces can trade places.
        for (std::size_t p = 1; p < block.correctPositions.size(); ++p) {
            const auto at = block.correctPositions[p];
            if (!MatchesSolution(block, at, grid, solution)) {
                fail("correct-positions", "piece " + std::to_string(b) + " correct position " +
                                              Cell(at.x, at.y) +
                                              " does not show the solution's letters");
            }
        }
    }

    // Keys: no key word may stand on the starting grid, where its key would fire before it
    // is drawn.
    std::set<std::string> standingAtStart;
    for (const auto& run : WordRunScanner::FindClosedRuns(grid)) {
        // Every closed run is kept, word or not, since the set is only compared with key words.
        standingAtStart.insert(run.text);
    }
    std::set<LockType> keyColours;
    for (const auto& key : phase.lockKeysArray) {
        // The colours are gathered here for the lock rule further down. A key without a colour
        // adds None, which does no harm there because None cells are not counted as locked.
        keyColours.insert(key.type);
        if (key.type == LockType::None) {
            fail("keys", "the key \"" + key.word + "\" has no colour");
        }
        if (standingAtStart.count(key.word) != 0) {
            fail("keys", "the key word \"" + key.word + "\" stands from fixed letters alone");
        }
        // The placing of the key is looked at only when the solution forms the word, so a missing
        // word gives one finding here and not two.
        if (formed.count(key.word) == 0) {
            fail("keys", "the key word \"" + key.word + "\" is not a word of the solution");
        } else if (!KeySitsBesideItsRun(key.word, solution)) {
            fail("keys",
                 "the key word \"" + key.word +
                     "\" is first found inside other letters, where its key would be drawn");
        }
    }

    // Locks: earn keys in any order. Each round places every piece none of whose squares
    // lies on a cell still locked, then takes every key whose word stands.
    std::map<LockType, int> lockedCount;
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            // The lock grid is read with the phase grid's coordinates, so the two must cover the
            // same cells.
            const auto type = phase.lockGridData.At(x, y);
            if (type != LockType::None) {
                ++lockedCount[type];
            }
        }
    }
    // Gives one finding for each colour with the number of its cells, rather than one for each
    // cell.
    for (const auto& [type, count] : lockedCount) {
        if (keyColours.count(type) == 0) {
            fail("locks", std::to_string(count) + " cells of lock colour " +
                              std::to_string(static_cast<int>(type)) + " have no key");
        }
    }
    // Opening goes by colour but earning goes by key, because two keys may share a colour and each
    // word must still be formed.
    std::set<LockType> open;
    std::vector<bool> earned(phase.lockKeysArray.size(), false);
    // Looks at `open` by reference, so its answers change as the rounds below open colours.
    const auto isLocked = [&](int x, int y) {
        const auto type = phase.lockGridData.At(x, y);
        return type != LockType::None && open.count(type) == 0;
    };
    // Repeats until a round earns nothing. If CAT is free and opens the cells DOG needs, round one
    // earns CAT, round two earns DOG and round three ends the loop. A round that goes on has
    // earned at least one key, so there is at most one round more than there are keys.
    for (bool progress = true; progress;) {
        progress = false;
        // The board is rebuilt from the starting grid each round. Colours are never closed again,
        // so every piece placed before is placed again.
        auto board = grid;
        for (const auto& block : phase.blockDataArray) {
            const auto cells = SquaresAtSolution(block);
            // A single locked square holds back the whole piece, since a piece is placed all at
            // once or not at all.
            const bool free = std::none_of(cells.begin(), cells.end(),
                                           [&](const GridIndex& c) { return isLocked(c.x, c.y); });
            if (free) {
                for (const auto& c : cells) {
                    board.Set(c.x, c.y, solution.At(c.x, c.y));
                }
            }
        }
        std::set<std::string> standing;
        for (const auto& run : WordRunScanner::FindClosedRuns(board)) {
            // A half-filled board can show closed runs that the full solution does not have, so
            // only words of the list count.
            if (words_.IsRealWord(run.text)) {
                standing.insert(run.text);
            }
        }
        for (std::size_t k = 0; k < phase.lockKeysArray.size(); ++k) {
            // Several keys can be earned in one round, but what they open has no effect until the
            // next round lays out the board again.
            if (!earned[k] && standing.count(phase.lockKeysArray[k].word) != 0) {
                earned[k] = true;
                open.insert(phase.lockKeysArray[k].type);
                progress = true;
            }
        }
    }
    for (std::size_t k = 0; k < phase.lockKeysArray.size(); ++k) {
        if (!earned[k]) {
            fail("keys", "the key word \"" + phase.lockKeysArray[k].word +
                             "\" cannot be formed while its cells stay locked");
        }
    }
    // After the loop `open` holds every colour that can be opened, so a cell still locked here
    // stays locked for good. The first such square is enough to report a piece.
    for (std::size_t b = 0; b < phase.blockDataArray.size(); ++b) {
        for (const auto& c : SquaresAtSolution(phase.blockDataArray[b])) {
            if (isLocked(c.x, c.y)) {
                fail("locks", "piece " + std::to_string(b) + " can never reach " + Cell(c.x, c.y) +
                                  ", which stays locked");
                break;
            }
        }
    }
    return findings;
}

// Phases are numbered from 1 in the findings because ToString takes 0 to mean no phase.
std::vector<CheckFinding> LevelContentChecker::CheckLevel(
    const korvel::Plovets::Data::LevelDatum& level, const std::string& file) const {
    std::vector<CheckFinding> findings;
    for (std::size_t p = 0; p < level.phaseData.size(); ++p) {
        auto phase = CheckPhase(level.phaseData[p], file, level.levelName, static_cast<int>(p) + 1);
        findings.insert(findings.end(), phase.begin(), phase.end());
    }
    return findings;
}

// Applies the rules that need all levels at once: names agreeing between the files, phases that
// repeat each other, words used too often and clocks too short. The phases themselves are left to
// CheckPhase.
std::vector<CheckFinding> LevelContentChecker::CheckCatalogue(
    const korvel::Plovets::Level::PlovetsWorldParameters& world, const std::string& folder) const {
    std::vector<CheckFinding> findings;
    // Serves the "names" rule only; findings under other rules are added directly, with their own
    // rule and phase.
    const auto fail = [&](const std::string& file, const std::string& level,
                          const std::string& detail) {
        findings.push_back({folder + "/" + file, level, 0, "names", detail});
    };
    std::set<std::string> levels;
    for (const auto& level : world.standardLevelData.levelDataArray) {
        // A failed insert means the name was there already, so the second and each later use is
        // reported. The finished set is what the order and the time table are checked against.
        if (!levels.insert(level.levelName).second) {
            fail("Standard", level.levelName, "two levels share this name");
        }
    }
    const auto& order = world.standardLevelOrderContainer.levelNamesInOrder;
    std::set<std::string> ordered;
    for (const auto& name : order) {
        if (!ordered.insert(name).second) {
            fail("LevelOrderContainer.json", name, "the level order names this level twice");
        }
        if (levels.count(name) == 0) {
            fail("LevelOrderContainer.json", name, "the level order names a level without data");
        }
    }
    // The other direction of the check above: every level with data must also have a place in the
    // order.
    for (const auto& name : levels) {
        if (ordered.count(name) == 0) {
            fail("LevelOrderContainer.json", name, "the level is missing from the level order");
        }
    }
    // An equal number fails too, as every name would then be a tutorial: with a count of 3 the
    // order needs at least four names.
    if (static_cast<int>(order.size()) <= world.tutorialScenesCount) {
        fail("PlovetsWorldParameters.json", {},
             "the level order must hold more names than tutorialScenesCount (" +
                 std::to_string(world.tutorialScenesCount) + ")");
    }
    std::map<std::string, int> piecesOf;
    // The same answers again are the same puzzle to a player, however the board is drawn.
    std::map<std::vector<std::string>, std::string> firstWithAnswers;
    std::map<std::string, int> wordUses;
    for (const auto& level : world.standardLevelData.levelDataArray) {
        for (std::size_t p = 0; p < level.phaseData.size(); ++p) {
            const auto& phase = level.phaseData[p];
            piecesOf[level.levelName] += static_cast<int>(phase.blockDataArray.size());
            const std::string here = level.levelName + " phase " + std::to_string(p + 1);
            // Works on a sorted copy without repeats, so DOG, CAT, CAT and CAT, DOG count as the
            // same answers. The phase's own list stays as it was.
            auto answers = phase.phaseWords;
            std::sort(answers.begin(), answers.end());
            answers.erase(std::unique(answers.begin(), answers.end()), answers.end());
            // When the answers are already known, emplace leaves the stored entry alone and
            // returns it, so every later repeat is reported against the earliest phase. Two phases
            // of one level are compared as well.
            const auto [first, isNew] = firstWithAnswers.emplace(answers, here);
            if (!isNew) {
                findings.push_back({folder + "/Standard/" + level.levelName + ".json",
                                    level.levelName, static_cast<int>(p) + 1, "phases-differ",
                                    "asks for the same words as " + first->second});
            }
            for (const auto& word : answers) {
                // Repeats within a phase are gone by now, so this counts phases and not mentions.
                ++wordUses[word];
            }
        }
    }
    for (const auto& [word, uses] : wordUses) {
        // Exactly kMaxWordUses phases are still allowed; the finding starts with one more.
        if (uses > kMaxWordUses) {
            findings.push_back({folder + "/Standard", {}, 0, "word-reuse",
                                "\"" + word + "\" is the answer of " + std::to_string(uses) +
                                    " phases; at most " + std::to_string(kMaxWordUses) +
                                    " may ask for one word"});
        }
    }
    // A limit of 0 or less is not judged, being no clock at all. Otherwise the limit must reach
    // the minimum multiplied by the pieces of all phases: were the minimum 5 seconds, a level of
    // 12 pieces would need 60. The pieces must therefore be summed before this loop.
    for (const auto& entry : world.timeLimitedLevelsData.levelTimeData.LevelTimeDataArray) {
        if (levels.count(entry.levelName) == 0) {
            fail("TimeLimitedLevelsData.json", entry.levelName,
                 "the time table names a level without data");
        } else if (entry.timeLimit > 0 &&
                   entry.timeLimit < kMinimumSecondsPerPiece * piecesOf[entry.levelName]) {
            findings.push_back({folder + "/TimeLimitedLevelsData.json", entry.levelName, 0, "time",
                                std::to_string(entry.timeLimit) + " s for " +
                                    std::to_string(piecesOf[entry.levelName]) +
                                    " pieces is under " + std::to_string(kMinimumSecondsPerPiece) +
                                    " s a piece"});
        }
    }
    return findings;
}

// Loads the whole levels folder first, then puts the catalogue's findings ahead of those of each
// level. An empty result means that no rule was broken.
std::vector<CheckFinding> LevelContentChecker::CheckAssets(
    const std::filesystem::path& assetsFolder) const {
    const auto levelsFolder = assetsFolder / "Levels";
    korvel::Plovets::Level::PlovetsWorldParameters world;
    try {
        korvel::Plovets::Level::LevelContentLoader::Load(levelsFolder, world);
    } catch (const korvel::Plovets::Data::LevelDataException& error) {
        // Content that does not load gives this single finding and ends the check, as there is no
        // complete world to judge. Exceptions of other types pass on to the caller.
        return {{error.File(), error.Level(), error.PhaseNumber(), "loads", error.what()}};
    }
    auto findings = CheckCatalogue(world, levelsFolder.generic_string());
    for (const auto& level : world.standardLevelData.levelDataArray) {
        // The path is put together from the level's name, in the same form CheckCatalogue uses for
        // its phase findings, so both kinds point to the same file.
        const auto file =
            (levelsFolder / "Standard" / (level.levelName + ".json")).generic_string();
        auto more = CheckLevel(level, file);
        findings.insert(findings.end(), more.begin(), more.end());
    }
    return findings;
}

}  // namespace plovets::tools
