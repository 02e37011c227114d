// The locks and keys of a phase: which cells start locked in which colour, where each key
// is drawn (just before its word in the solution), and which keys fly when their word is
// formed. A word is rewarded once per phase.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/CoreGameplay/AreaBorders.h"
#include "game/CoreGameplay/LevelSystems/Validation/ElementGrid.h"
#include "game/Data/GridIndex.h"
#include "game/Data/LockKey.h"
#include "game/Data/LockRowData.h"
#include "game/Data/LockType.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {
class CurrentGridState;
class GridCell;
class GridParameters;
struct GridSettings;
}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters {
class GridBoosterController;
}

namespace korvel::Plovets::CoreGameplay::LevelSystems::KeysAndLocks {

class KeyEntity;

class GridKeyAndLockController {
public:
    static constexpr Data::GridIndex NotFound{-5, -5};

    GridKeyAndLockController(Grid::CurrentGridState& state, Grid::GridParameters& parameters,
                             const Grid::GridSettings& settings,
                             Boosters::GridBoosterController& boosters,
                             const std::vector<Data::LockRowData>& lockRows,
                             const std::vector<Data::LockKey>& lockKeys,
                             std::optional<AreaBorders> view = std::nullopt);
    GridKeyAndLockController(const GridKeyAndLockController&) = delete;
    GridKeyAndLockController& operator=(const GridKeyAndLockController&) = delete;

    Data::LockType GetCellLockType(int x, int y) const;

    // Draws the keys once the stored placements are back and the solution is known. A key
    // whose word already stood before this (formed by fixed letters or by the replay)
    // unlocks its cells now.
    void CreateKeys();
    // After every scan that did not win: keys whose word is newly valid unlock their cells.
    void UpdateValidWords(const std::vector<std::string>& validWords);

    // Where a key for `word` goes: left of a horizontal match, above a vertical one;
    // NotFound when the word does not occur.
    static Data::GridIndex FindWordIndex(const std::string& word,
                                         const Validation::ElementGrid& grid);
    // Half the side of a drawn key, world units.
    static constexpr float KeyHalfExtent = 0.35f;

    // The keys still waiting for their word, in data order.
    std::vector<Data::LockKey> PendingKeys() const;
    const std::vector<std::string>& WordsFound() const { return wordsFound_; }
    // The drawn key of the key at `keyIndex` in the phase's key list; null when none.
    KeyEntity* KeyEntityOf(int keyIndex) const;

private:
    // A word's first letter (leftmost, or topmost for a column) and direction.
    struct WordPlace {
        Data::GridIndex first;
        bool horizontal = true;
    };
    static std::optional<WordPlace> FindWord(const std::string& word,
                                             const Validation::ElementGrid& grid);
    // The key's place for a word found in the solution: before the word where that is on
    // screen, else after it, else beside its first letter; always inside the view.
    engine::Vector3 KeyLocalPosition(const std::string& word,
                                     const Validation::ElementGrid& solution) const;
    static bool CheckHorizontal(int x, int y, const std::string& word,
                                const Validation::ElementGrid& grid);
    static bool CheckVertical(int x, int y, const std::string& word,
                              const Validation::ElementGrid& grid);
    static bool CheckCell(int x, int y, char character, const Validation::ElementGrid& grid);
    void UpdateWordsFound(const std::vector<std::string>& validWords);
    std::vector<int> GetKeysFromWords(const std::vector<std::string>& newWords);
    void TryToUnlockGridCells(const std::vector<int>& keys);
    void Unlock(int keyIndex);
    std::vector<engine::Handle<Grid::GridCell>> CellsOf(Data::LockType type) const;

    Grid::CurrentGridState* state_;
    Grid::GridParameters* parameters_;
    const Grid::GridSettings* settings_;
    Boosters::GridBoosterController* boosters_;
    // The visible world rectangle keys must stay in; none when nothing is seen (tools).
    std::optional<AreaBorders> view_;
    std::vector<Data::LockType> lockedCells_;
    std::vector<Data::LockKey> keys_;
    // Indices into keys_ still waiting for their word.
    std::vector<int> pending_;
    // Keys whose word stood before the keys were drawn.
    std::vector<int> foundBeforeCreation_;
    bool keysCreated_ = false;
    std::vector<std::string> wordsFound_;
    // The same words, for lookups.
    std::unordered_set<std::string> foundIndex_;
    std::map<int, engine::Handle<KeyEntity>> keyEntities_;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::KeysAndLocks
