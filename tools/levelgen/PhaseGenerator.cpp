// Builds one playable phase from common words: board, pieces, fixed letters, locks and keys.
#include "tools/levelgen/PhaseGenerator.h"

#include <algorithm>
#include <iostream>
#include <set>

#include "game/CoreGameplay/LevelSystems/Validation/ElementGrid.h"
#include "game/CoreGameplay/LevelSystems/Validation/WordRunScanner.h"
#include "tools/levelgen/Draw.h"
#include "tools/levelgen/PieceCutter.h"

namespace plovets::tools {

namespace {

using korvel::Plovets::CoreGameplay::LevelSystems::Validation::ElementGrid;
using korvel::Plovets::CoreGameplay::LevelSystems::Validation::WordRunScanner;
using korvel::Plovets::Data::BlockData;
using korvel::Plovets::Data::GridElement;
using korvel::Plovets::Data::GridIndex;
using korvel::Plovets::Data::LockKey;
using korvel::Plovets::Data::LockRowData;
using korvel::Plovets::Data::LockType;
using korvel::Plovets::Data::PhaseDatum;
using korvel::Plovets::Data::RowData;

// Turns random crosswords into a playable phase by trial and rejection. Generate repeats Attempt
// until one succeeds. An attempt lays out letters, fixes some, has the rest cut into pieces, fills
// a starting grid and a solution grid side by side, then derives blocks, words and locks from them
// and hands the phase to the checker. A stage that fails drops the whole attempt and raises its
// own count in Rejections. All attempts draw from one engine, so the order of the draws decides
// what a seed yields.
constexpr LockType kKeyColours[] = {LockType::Red, LockType::Blue, LockType::Green,
                                    LockType::Yellow};

bool IsSquare(GridElement element) {
    return korvel::Plovets::Data::IsSquareElement(element);
}

// A letter that lies in both an across and a down word: fixing it helps two words at once.
bool IsCrossing(const LetterGrid& grid, int x, int y) {
    // HasLetter is false off the board, so edge cells need no special case.
    const bool across = grid.HasLetter(x - 1, y) || grid.HasLetter(x + 1, y);
    const bool down = grid.HasLetter(x, y - 1) || grid.HasLetter(x, y + 1);
    return across && down;
}

// Every position at which the piece shows the solution's elements on free cells; its own
// position first, so it stays the solution position.
std::vector<GridIndex> CorrectPositions(const BlockData& block, GridIndex own,
                                        const ElementGrid& grid, const ElementGrid& solution) {
    std::vector<GridIndex> positions{own};
    // The bounds keep the whole block on the board: a block 2 wide on a grid 5 wide is tried at x
    // 0 to 3.
    for (int y = 0; y + block.Height() <= grid.Height(); ++y) {
        for (int x = 0; x + block.Width() <= grid.Width(); ++x) {
            if (GridIndex{x, y} == own) {
                continue;
            }
            bool match = true;
            for (int j = 0; j < block.Height() && match; ++j) {
                for (int i = 0; i < block.Width() && match; ++i) {
                    const auto element = block.At(i, j);
                    // Cells of the block's box that are not squares match anything. A square needs
                    // a cell that starts Blank, so a fixed letter does not count even when it is
                    // the same letter.
                    match = !IsSquare(element) || (grid.At(x + i, y + j) == GridElement::Blank &&
                                                   solution.At(x + i, y + j) == element);
                }
            }
            if (match) {
                positions.push_back({x, y});
            }
        }
    }
    return positions;
}

}  // namespace

// A CrosswordBuilder cannot be copied, so builder_ refers to the caller's object, which must
// outlive this generator.
PhaseGenerator::PhaseGenerator(const CrosswordBuilder& builder, const LevelContentChecker& checker)
    : builder_(builder), checker_(checker) {}

// Returns the first phase that passes. The tallies are logged only when every attempt has failed,
// and show which demand of the plan turned most boards away.
std::optional<PhaseDatum> PhaseGenerator::Generate(const PhasePlan& plan,
                                                   const std::set<std::string>& avoid,
                                                   std::mt19937& rng, int attempts) const {
    Rejections rejections;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (auto phase = Attempt(plan, avoid, rng, rejections)) {
            return phase;
        }
    }
    std::clog << "levelgen: rejected boards " << rejections.board << ", repeated words "
              << rejections.repeats << ", cuts " << rejections.cut << ", piece counts "
              << rejections.count << ", keys " << rejections.keys << ", checks "
              << rejections.checker << "\n";
    return std::nullopt;
}

// Makes one try. Each failure raises exactly one tally and returns nothing; the phase is local, so
// a failed try leaves behind only that tally and an engine that has moved on.
std::optional<PhaseDatum> PhaseGenerator::Attempt(const PhasePlan& plan,
                                                  const std::set<std::string>& avoid,
                                                  std::mt19937& rng, Rejections& rejections) const {
    // Allows about four letters a piece: with 3 to 5 pieces and 2 fixed letters the spread is 9
    // and the target 14 to 22. The plan's maxPieces must not be below minPieces, or the range
    // would not be positive.
    const int spread = (plan.maxPieces - plan.minPieces) * 4 + 1;
    const int target = plan.minPieces * 4 + plan.fixedLetters +
                       static_cast<int>(Draw(rng, static_cast<std::size_t>(spread)));
    const auto built =
        builder_.Build(plan.width, plan.height, target, plan.maxWords, plan.maxWordLength, rng);
    if (!built) {
        ++rejections.board;
        return std::nullopt;
    }
    const LetterGrid& letters = *built;
    for (const auto& run : letters.Runs()) {
        // The builder does not know the words to avoid, so they are checked here, before any
        // cutting is done.
        if (avoid.count(run) != 0) {
            ++rejections.repeats;
            return std::nullopt;
        }
    }
    // The builder trims its board, so these can be smaller than the plan's width and height;
    // everything below uses the trimmed size.
    const int width = letters.Width();
    const int height = letters.Height();
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y * width + x); };

    // Fixed letters: crossings first, as they help the most.
    std::vector<Cell> crossings;
    std::vector<Cell> others;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (letters.At(x, y) != 0) {
                (IsCrossing(letters, x, y) ? crossings : others).push_back({x, y});
            }
        }
    }
    // Each group is shuffled by itself and then joined, which keeps crossings in front: with 2
    // crossings and 3 letters to fix, both crossings and one other letter are taken.
    Shuffle(crossings, rng);
    Shuffle(others, rng);
    crossings.insert(crossings.end(), others.begin(), others.end());
    std::vector<bool> fixed(static_cast<std::size_t>(width * height), false);
    // A board with fewer letters than the plan asks for simply has them all fixed.
    for (int f = 0; f < plan.fixedLetters && f < static_cast<int>(crossings.size()); ++f) {
        fixed[index(crossings[static_cast<std::size_t>(f)].x,
                    crossings[static_cast<std::size_t>(f)].y)] = true;
    }

    // From here on cut->fixed, not the local vector, decides which letters stay on the board.
    const auto cut = PieceCutter::CutLetters(letters, fixed, plan.extraFixed,
                                             plan.maxObstaclesPerPiece, plan.obstacleSquares, rng);
    if (!cut) {
        ++rejections.cut;
        return std::nullopt;
    }
    const int pieceCount = static_cast<int>(cut->pieces.size());
    // The target sets only a number of letters, so the number of pieces is known, and can be held
    // to the plan, only after the cut.
    if (pieceCount < plan.minPieces || pieceCount > plan.maxPieces) {
        ++rejections.count;
        return std::nullopt;
    }

    // The board: fixed letters stay, cells the pieces cover are Blank, other cells beside a
    // letter may be fixed obstacles, the rest is no cell at all.
    std::set<std::size_t> covered;
    for (const auto& piece : cut->pieces) {
        for (const auto& c : piece.cells) {
            covered.insert(index(c.x, c.y));
        }
    }
    PhaseDatum phase;
    ElementGrid grid(width, height);
    ElementGrid solution(width, height);
    for (int y = 0; y < height; ++y) {
        RowData row;
        for (int x = 0; x < width; ++x) {
            const char c = letters.At(x, y);
            GridElement cell = GridElement::Void;
            GridElement solved = GridElement::Void;
            if (c != 0) {
                // The cast relies on GridElement using the character code as the value of each
                // letter.
                solved = static_cast<GridElement>(c);
                cell = cut->fixed[index(x, y)] ? solved : GridElement::Blank;
            } else if (covered.count(index(x, y)) != 0) {
                // A piece covers this cell without a letter, so the player sees it free and the
                // solution holds the piece's obstacle.
                cell = GridElement::Blank;
                solved = GridElement::Obstacle;
            } else {
                const bool beside = letters.HasLetter(x - 1, y) || letters.HasLetter(x + 1, y) ||
                                    letters.HasLetter(x, y - 1) || letters.HasLetter(x, y + 1);
                if (beside && Chance(rng, plan.obstaclePercent)) {
                    // The same element goes into both grids, as this obstacle belongs to the board
                    // from the start and no piece fills it.
                    cell = solved = GridElement::Obstacle;
                }
            }
            row.rowGridElements.push_back(cell);
            grid.Set(x, y, cell);
            solution.Set(x, y, solved);
        }
        phase.phaseGridData.rowDataArray.push_back(std::move(row));
    }

    // Pieces in a shuffled order, so the staging row does not read out the answer.
    std::vector<std::size_t> order(cut->pieces.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    Shuffle(order, rng);
    std::vector<std::vector<Cell>> pieceCells;
    for (const auto p : order) {
        const auto& cells = cut->pieces[p].cells;
        // The box sizes the block, so a piece must have at least one cell. Cells (2,1), (3,1) and
        // (3,2) give a 2 x 2 block with its corner at (2,1), whose unused cell (0,1) stays Blank.
        int minX = width, minY = height, maxX = 0, maxY = 0;
        for (const auto& c : cells) {
            minX = std::min(minX, c.x);
            minY = std::min(minY, c.y);
            maxX = std::max(maxX, c.x);
            maxY = std::max(maxY, c.y);
        }
        BlockData block;
        block.rowDataArray.resize(static_cast<std::size_t>(maxY - minY + 1));
        for (auto& row : block.rowDataArray) {
            row.rowGridElements.assign(static_cast<std::size_t>(maxX - minX + 1),
                                       GridElement::Blank);
        }
        for (const auto& c : cells) {
            block.rowDataArray[static_cast<std::size_t>(c.y - minY)]
                .rowGridElements[static_cast<std::size_t>(c.x - minX)] = solution.At(c.x, c.y);
        }
        // Both grids must be complete by now, as every other place on the board is compared with
        // them.
        block.correctPositions = CorrectPositions(block, {minX, minY}, grid, solution);
        phase.blockDataArray.push_back(std::move(block));
        // Pushed in step with blockDataArray, so an index into pieceCells names the same piece in
        // both.
        pieceCells.push_back(cells);
    }

    const auto runs = WordRunScanner::FindClosedRuns(solution);
    for (const auto& run : runs) {
        // Keeps each word once, in order of first appearance. The key step below goes back to
        // runs, because it needs their cells as well as their text.
        if (std::find(phase.phaseWords.begin(), phase.phaseWords.end(), run.text) ==
            phase.phaseWords.end()) {
            phase.phaseWords.push_back(run.text);
        }
    }

    // Keys: each locks the cells of pieces that do not touch its word, so the word can be
    // formed first and opens the rest.
    if (plan.keys > 0) {
        // One entry for each board cell, in the same rows and columns as the grid. Without keys
        // the phase's lock grid is left empty.
        std::vector<std::vector<LockType>> locks(static_cast<std::size_t>(height),
                                                 std::vector<LockType>(width, LockType::None));
        std::vector<bool> lockedPiece(pieceCells.size(), false);
        std::vector<std::size_t> runOrder(runs.size());
        for (std::size_t i = 0; i < runOrder.size(); ++i) {
            runOrder[i] = i;
        }
        Shuffle(runOrder, rng);
        int made = 0;
        for (const auto r : runOrder) {
            if (made == plan.keys) {
                break;
            }
            const auto& run = runs[r];
            std::vector<std::size_t> free;
            std::set<std::size_t> touching;
            for (std::size_t p = 0; p < pieceCells.size(); ++p) {
                bool touches = false;
                for (int k = 0; k < run.Length() && !touches; ++k) {
                    const auto at = run.CellAt(k);
                    // One shared cell is enough: the piece then supplies part of the word and must
                    // stay open for it.
                    touches = std::find(pieceCells[p].begin(), pieceCells[p].end(),
                                        Cell{at.x, at.y}) != pieceCells[p].end();
                }
                if (touches) {
                    touching.insert(p);
                } else if (!lockedPiece[p]) {
                    free.push_back(p);
                }
            }
            // A word with no piece on it is already complete, and without a free piece there is
            // nothing to lock. A word that needs a locked piece is refused too. A later key may
            // still lock pieces of an earlier word, but not the reverse, so in the solution the
            // words can be formed from the last key made back to the first.
            if (touching.empty() || free.empty() ||
                std::any_of(touching.begin(), touching.end(),
                            [&](std::size_t p) { return lockedPiece[p]; })) {
                continue;
            }
            Shuffle(free, rng);
            // Locks one or two pieces, or one if only one is free.
            const std::size_t count = std::min<std::size_t>(free.size(), 1 + Draw(rng, 2));
            // Each key takes the next colour, so colours do not repeat; the table has four, so a
            // plan can ask for at most four keys.
            const LockType colour = kKeyColours[made];
            for (std::size_t i = 0; i < count; ++i) {
                lockedPiece[free[i]] = true;
                for (const auto& c : pieceCells[free[i]]) {
                    locks[static_cast<std::size_t>(c.y)][static_cast<std::size_t>(c.x)] = colour;
                }
            }
            phase.lockKeysArray.push_back(LockKey{run.text, colour});
            ++made;
        }
        // Too few suitable words fail the attempt, so a phase never goes out with fewer keys than
        // planned.
        if (made < plan.keys) {
            ++rejections.keys;
            return std::nullopt;
        }
        for (const auto& row : locks) {
            phase.lockGridData.lockRowDataArray.push_back(LockRowData{row});
        }
    }

    // The checker sees the phase only when board, pieces, words and locks are all in place;
    // anything it reports rejects the attempt.
    if (!checker_.CheckPhase(phase, "generated", "generated", 1).empty()) {
        ++rejections.checker;
        return std::nullopt;
    }
    return phase;
}

}  // namespace plovets::tools
