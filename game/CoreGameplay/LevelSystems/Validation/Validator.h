// Judges a phase's board after every change: reads every closed run of letters in rows and
// columns, tells each square which word it belongs to, announces newly formed words
// (shortest first), reports how many words stand where the solution wants them, and decides
// whether the phase is won. It also answers where a piece may be placed.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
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
              std::function<void()> onPhaseCompleted);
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
        std::string word;
        PlovetHandles usedPlovets;
    };

    void JudgeRun(const WordRun& run, float delay0, std::vector<char>& marks);
    void AddUsedPlovet(WordEntry& entry, Blocks::Plovet* plovet);
    int GetFoundWordsCountRespectToBlockPositions() const;

    Grid::GridParameters* parameters_;
    Grid::CurrentGridState* state_;
    const Grid::GridSettings* settings_;
    KeysAndLocks::GridKeyAndLockController* keys_;
    std::function<void()> onPhaseCompleted_;

    // Reused between scans so a scan allocates little.
    std::vector<WordRun> runs_;
    std::vector<char> horizontalMarks_;
    std::vector<char> verticalMarks_;
    std::vector<WordEntry> validWords_;
    std::vector<std::string> validList_;
    std::vector<std::string> invalidList_;
    int lastFoundWordsCount_ = 0;
    bool phaseWon_ = false;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation
