// Judges a phase's board after every change: reads every closed run of letters in rows and
// columns, tells each square which word it belongs to, announces newly formed words
// (shortest first), reports how many words stand where the solution wants them, and decides
// whether the phase is won. It also answers where a piece may be placed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/CoreGameplay/LevelSystems/ICoreEffects.h"
#include "game/CoreGameplay/LevelSystems/Validation/WordRun.h"
#include "game/Data/GridIndex.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {
class Plovet;
}
namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {
class CurrentGridState;
class GridParameters;
struct GridSettings;
}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
namespace korvel::Plovets::CoreGameplay::LevelSystems::KeysAndLocks {
class GridKeyAndLockController;
}

namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation {

class Validator {
public:
    using PlovetHandles = std::vector<engine::Handle<Blocks::Plovet>>;

    Validator(Grid::GridParameters& parameters, Grid::CurrentGridState& state,
              const Grid::GridSettings& settings, KeysAndLocks::GridKeyAndLockController& keys,
              std::function<void()> onPhaseCompleted, ICoreEffects& effects);
    Validator(const Validator&) = delete;
    Validator& operator=(const Validator&) = delete;

    // The scan; boosterUsed delays the feedback by the booster animation.
    void CheckGridCondition(bool boosterUsed);

    // Every letter and obstacle square of the piece lands inside the grid on a Blank cell
    // that is not locked; gaps of the piece's box may lie anywhere.
    bool CanWordPlovetGridBePlacedOnGrid(const Blocks::Plovet& plovet, int x, int y) const;
    // The cell under a world position, rounding halves to even.
    Data::GridIndex CalculateVirtualGridIndicesFromWorldPos(engine::Vector3 position) const;
    bool IsPlovetPartiallyInsideOfGrid(const Blocks::Plovet& plovet, int vx, int vy) const;
    // Whether the piece can go at the index under `position`, and that index.
    std::pair<bool, Data::GridIndex> IsPlovetOverValidGridPlacement(const Blocks::Plovet& plovet,
                                                                    engine::Vector3 position) const;
    bool IsCellInsideGrid(int x, int y) const;
    bool IsCellNonBlankOrLetter(int x, int y) const;
    // With two or more required words, any other word is a bonus word.
    bool IsBonusWord(const std::string& word) const;
    bool CheckWinCondition(const std::vector<std::string>& validWords,
                           const std::vector<std::string>& invalidWords) const;
    int GetFoundWordsInStageSolutionCount(const std::vector<std::string>& validWords) const;

    // The found-word count of the last scan (words whose pieces all stand correctly).
    int LastFoundWordsCount() const { return lastFoundWordsCount_; }
    // Whether the last scan found the phase won; the stage acts on it in its own update.
    bool IsPhaseWon() const { return phaseWon_; }
    int RequiredWordsCount() const;

    void Release();

private:
    struct WordEntry {
        // The word's id in the word list.
        std::int64_t id = -1;
        std::string word;
        bool bonus = false;
        PlovetHandles usedPlovets;
    };
    // What a square was last told for one direction, so that a scan tells it only what
    // changed: most squares keep their words from one drop to the next.
    struct Told {
        const void* square = nullptr;
        // 0 nothing yet, 1 reset, 2 valid word, 3 non-word.
        char kind = 0;
        // The word's id for a valid word, the text's hash for a non-word (which only ever
        // shows the one wrong look).
        std::uint64_t word = 0;
    };

    void JudgeRun(const WordRun& run, std::int64_t id, float delay0, std::vector<char>& marks);
    // The word id of the run at `index` of this scan (see runAnswers_).
    std::int64_t WordIdOfRun(std::size_t index);
    void AddUsedPlovet(WordEntry& entry, Blocks::Plovet* plovet);
    WordEntry& EntryFor(std::int64_t id, const std::string& word);
    // True when the square at the cell must be told `kind` and `word` for the direction.
    bool MustTell(std::vector<Told>& told, int x, int y, char kind, std::uint64_t word);
    int GetFoundWordsCountRespectToBlockPositions() const;

    Grid::GridParameters* parameters_;
    Grid::CurrentGridState* state_;
    const Grid::GridSettings* settings_;
    KeysAndLocks::GridKeyAndLockController* keys_;
    std::function<void()> onPhaseCompleted_;
    ICoreEffects* effects_;

    // Reused between scans so a scan allocates little.
    std::vector<WordRun> runs_;
    std::vector<char> horizontalMarks_;
    std::vector<char> verticalMarks_;
    // The first validCount_ entries are this scan's valid words; the rest keep their storage
    // for later scans.
    std::vector<WordEntry> validWords_;
    std::size_t validCount_ = 0;
    std::vector<Told> toldHorizontal_;
    std::vector<Told> toldVertical_;
    // The word test's answer for each run of the previous scan, by run index: most runs stand
    // unchanged from one drop to the next, and a text compare is cheaper than the lookup
    // (the word list is built once, before any phase).
    struct RunAnswer {
        std::string text;
        std::int64_t id = -1;
    };
    std::vector<RunAnswer> runAnswers_;
    // The square on each cell, looked up once per scan.
    std::vector<const void*> squares_;
    // The phase's required words, for the bonus test; fixed for the phase.
    std::unordered_set<std::string> required_;
    std::vector<std::string> validList_;
    // The ids of this scan's and of the previous scan's valid words, in discovery order:
    // when they agree the keys have nothing new to hear.
    std::vector<std::int64_t> validIds_;
    std::vector<std::int64_t> lastValidIds_;
    std::vector<std::string> invalidList_;
    int lastFoundWordsCount_ = 0;
    bool phaseWon_ = false;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation
