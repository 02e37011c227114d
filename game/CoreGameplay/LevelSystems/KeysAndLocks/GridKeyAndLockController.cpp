// Locks and keys of a phase.
#include "game/CoreGameplay/LevelSystems/KeysAndLocks/GridKeyAndLockController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/CoreGameplay/LevelSystems/Blocks/ResourceLoader.h"
#include "game/CoreGameplay/LevelSystems/Boosters/GridBoosterController.h"
#include "game/CoreGameplay/LevelSystems/Grid/CurrentGridState.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridCell.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridParameters.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridSettings.h"
#include "game/CoreGameplay/LevelSystems/KeysAndLocks/KeyEntity.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::KeysAndLocks {

namespace {
// Tracks which keys of a phase are still to be earned and opens the locked cells once a key's word
// is found. The constructor copies the lock layout and marks every key as pending;
// UpdateValidWords then takes the words of each scan and moves matching keys out of pending_. Keys
// earned before CreateKeys has run wait in foundBeforeCreation_, and CreateKeys draws them with
// the rest before unlocking them. Drawn keys are placed next to their word in the boosters'
// completed grid, so that grid has to be ready when CreateKeys is called.
bool Contains(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}
}  // namespace

GridKeyAndLockController::GridKeyAndLockController(Grid::CurrentGridState& state,
                                                   Grid::GridParameters& parameters,
                                                   const Grid::GridSettings& settings,
                                                   Boosters::GridBoosterController& boosters,
                                                   const std::vector<Data::LockRowData>& lockRows,
                                                   const std::vector<Data::LockKey>& lockKeys,
                                                   std::optional<AreaBorders> view)
    : state_(&state),
      parameters_(&parameters),
      settings_(&settings),
      boosters_(&boosters),
      view_(view),
      lockedCells_(static_cast<std::size_t>(parameters.Width * parameters.Height),
                   Data::LockType::None),
      keys_(lockKeys) {
    // Both bounds are checked because the lock data may be smaller than the grid: cells without
    // data stay LockType::None, and surplus rows or columns are ignored.
    for (int y = 0; y < parameters.Height && y < static_cast<int>(lockRows.size()); ++y) {
        const auto& row = lockRows[static_cast<std::size_t>(y)].lockArray;
        for (int x = 0; x < parameters.Width && x < static_cast<int>(row.size()); ++x) {
            lockedCells_[static_cast<std::size_t>(y * parameters.Width + x)] =
                row[static_cast<std::size_t>(x)];
        }
    }
    // Keys are tracked by their index in keys_, so two keys with the same word or type remain
    // distinct.
    for (int i = 0; i < static_cast<int>(keys_.size()); ++i) {
        pending_.push_back(i);
    }
}

// Cells are stored row by row: in a grid 5 wide, (2, 3) is entry 3 * 5 + 2 = 17. There is no range
// check, so x and y must lie inside the grid.
Data::LockType GridKeyAndLockController::GetCellLockType(int x, int y) const {
    return lockedCells_[static_cast<std::size_t>(y * parameters_->Width + x)];
}

void GridKeyAndLockController::CreateKeys() {
    keysCreated_ = true;
    std::vector<int> toDraw;
    for (int i = 0; i < static_cast<int>(keys_.size()); ++i) {
        const bool waiting = std::find(pending_.begin(), pending_.end(), i) != pending_.end();
        const bool early = std::find(foundBeforeCreation_.begin(), foundBeforeCreation_.end(), i) !=
                           foundBeforeCreation_.end();
        // Keys earned early are drawn too, so that the unlocking below has an entity to start
        // from.
        if (waiting || early) {
            toDraw.push_back(i);
        }
    }
    if (!toDraw.empty()) {
        engine::GameObject* root = parameters_->GridRoot.Get();
        auto& holder =
            engine::GameObject::Create("Keys", root != nullptr ? &root->transform() : nullptr);
        holder.transform().SetLocalPosition(engine::Vector3::zero());
        const Validation::ElementGrid& solution = boosters_->CompletedGrid();
        for (int i : toDraw) {
            const Data::GridIndex at =
                FindWordIndex(keys_[static_cast<std::size_t>(i)].word, solution);
            // A word missing from the solution ends drawing: later keys stay undrawn.
            if (at == NotFound) {
                break;
            }
            auto& object =
                engine::Resources::Instantiate(Blocks::ResourceLoader::Key, &holder.transform());
            object.transform().SetLocalPosition(
                KeyLocalPosition(keys_[static_cast<std::size_t>(i)].word, solution));
            auto* key = object.GetComponent<KeyEntity>();
            key->SetKeyType(keys_[static_cast<std::size_t>(i)].type);
            keyEntities_[i] = key;
        }
    }
    // The waiting list is detached before any unlocking starts; the clear() matters because a
    // moved-from vector has no guaranteed content.
    const std::vector<int> early = std::move(foundBeforeCreation_);
    foundBeforeCreation_.clear();
    for (int i : early) {
        Unlock(i);
    }
}

void GridKeyAndLockController::UpdateValidWords(const std::vector<std::string>& validWords) {
    // With every key earned there is nothing to unlock: only the found words are kept.
    if (pending_.empty()) {
        UpdateWordsFound(validWords);
        return;
    }
    std::vector<std::string> newWords;
    // Collected before UpdateWordsFound runs, since that call enters the same words in foundIndex_
    // and none would look new afterwards.
    for (const auto& word : validWords) {
        if (!foundIndex_.contains(word) && !Contains(newWords, word)) {
            newWords.push_back(word);
        }
    }
    for (const auto& word : wordsFound_) {
        if (!Contains(validWords, word) && !Contains(newWords, word)) {
            newWords.push_back(word);
        }
    }
    UpdateWordsFound(validWords);
    TryToUnlockGridCells(GetKeysFromWords(newWords));
}

// The set decides whether a word is new and the vector keeps the order of first discovery. Words
// are not taken out here when they leave the board.
void GridKeyAndLockController::UpdateWordsFound(const std::vector<std::string>& validWords) {
    for (const auto& word : validWords) {
        if (foundIndex_.insert(word).second) {
            wordsFound_.push_back(word);
        }
    }
}

// Also removes the returned keys from pending_, which is why a key is earned at most once even if
// its word is broken up and formed again. One word can earn several keys: with pending keys 0 and
// 2 both on "CAT", finding it returns 0 and 2.
std::vector<int> GridKeyAndLockController::GetKeysFromWords(
    const std::vector<std::string>& newWords) {
    std::vector<int> result;
    for (const auto& word : newWords) {
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (keys_[static_cast<std::size_t>(*it)].word == word) {
                result.push_back(*it);
                it = pending_.erase(it);
            } else {
                ++it;
            }
        }
    }
    return result;
}

// Until CreateKeys has run there are no entities to animate, so earned keys are queued for it.
void GridKeyAndLockController::TryToUnlockGridCells(const std::vector<int>& keys) {
    for (int i : keys) {
        if (!keysCreated_) {
            foundBeforeCreation_.push_back(i);
        } else {
            Unlock(i);
        }
    }
}

void GridKeyAndLockController::Unlock(int keyIndex) {
    // Cells are chosen by lock type, so keys that share a type address the same cells.
    auto cells = CellsOf(keys_[static_cast<std::size_t>(keyIndex)].type);
    auto found = keyEntities_.find(keyIndex);
    KeyEntity* key = found != keyEntities_.end() ? found->second.Get() : nullptr;
    if (key != nullptr) {
        key->StartToUnlockCells(std::move(cells));
    } else {
        // An undrawn key has nothing to fly; its cells open at once.
        for (const auto& handle : cells) {
            if (Grid::GridCell* cell = handle.Get()) {
                cell->UnlockCell();
            }
        }
    }
    // The entity is forgotten as soon as its key is used; KeyEntityOf returns null for it from
    // then on.
    if (found != keyEntities_.end()) {
        keyEntities_.erase(found);
    }
}

std::vector<engine::Handle<Grid::GridCell>> GridKeyAndLockController::CellsOf(
    Data::LockType type) const {
    std::vector<engine::Handle<Grid::GridCell>> cells;
    for (int y = 0; y < parameters_->Height; ++y) {
        for (int x = 0; x < parameters_->Width; ++x) {
            if (GetCellLockType(x, y) == type) {
                if (Grid::GridCell* cell = state_->GridCellAt(x, y)) {
                    cells.emplace_back(cell);
                }
            }
        }
    }
    return cells;
}

// Scans rows from y = 0 and each row from x = 0, trying horizontal before vertical at every cell;
// the first match wins if the word occurs more than once.
std::optional<GridKeyAndLockController::WordPlace> GridKeyAndLockController::FindWord(
    const std::string& word, const Validation::ElementGrid& grid) {
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            if (CheckHorizontal(x, y, word, grid)) {
                return WordPlace{{x, y}, true};
            }
            if (CheckVertical(x, y, word, grid)) {
                return WordPlace{{x, y}, false};
            }
        }
    }
    return std::nullopt;
}

// Gives the slot just before the first letter: a horizontal word starting at (2, 3) yields (1, 3),
// a vertical one (2, 4), as y grows upwards. The slot may lie outside the grid, such as x = -1 for
// a word that starts in the first column.
Data::GridIndex GridKeyAndLockController::FindWordIndex(const std::string& word,
                                                        const Validation::ElementGrid& grid) {
    const auto found = FindWord(word, grid);
    if (!found) {
        return NotFound;
    }
    return found->horizontal ? Data::GridIndex{found->first.x - 1, found->first.y}
                             : Data::GridIndex{found->first.x, found->first.y + 1};
}

engine::Vector3 GridKeyAndLockController::KeyLocalPosition(
    const std::string& word, const Validation::ElementGrid& solution) const {
    const float length = parameters_->CellLength;
    const auto local = [&](Data::GridIndex at) {
        return engine::Vector3{length * static_cast<float>(at.x), length * static_cast<float>(at.y),
                               settings_->gridZPos};
    };
    const Data::GridIndex preferred = FindWordIndex(word, solution);
    // Without a view there is nothing to fit the key into, so the preferred slot is used
    // unchecked.
    if (!view_) {
        return local(preferred);
    }
    const auto found = FindWord(word, solution);
    const bool horizontal = found && found->horizontal;
    const Data::GridIndex first = found ? found->first : preferred;
    const int size = static_cast<int>(word.size());
    // In order of preference: before the word, after it, then the two sides of its first letter. A
    // four-letter horizontal word at (2, 3) gives (1, 3), (6, 3), (2, 4) and (2, 2); a
    // three-letter vertical one gives (2, 4), (2, 0), (1, 3) and (3, 3).
    const Data::GridIndex candidates[] = {
        preferred,
        horizontal ? Data::GridIndex{first.x + size, first.y}
                   : Data::GridIndex{first.x, first.y - size},
        horizontal ? Data::GridIndex{first.x, first.y + 1} : Data::GridIndex{first.x - 1, first.y},
        horizontal ? Data::GridIndex{first.x, first.y - 1} : Data::GridIndex{first.x + 1, first.y},
    };
    const engine::Vector3 root = parameters_->GridRootPosition();
    // The view's borders are compared in world space, so the root position is added first; the
    // whole key has to fit, not just its centre.
    const auto onScreen = [&](Data::GridIndex at) {
        const engine::Vector3 world = root + local(at);
        return world.x - KeyHalfExtent >= view_->leftPos &&
               world.x + KeyHalfExtent <= view_->rightPos &&
               world.y + KeyHalfExtent <= view_->topPos &&
               world.y - KeyHalfExtent >= view_->bottomPos;
    };
    // A free slot hides no cell of the board: outside the grid or over a void.
    const auto free = [&](Data::GridIndex at) {
        return !solution.IsInside(at.x, at.y) || solution.At(at.x, at.y) == Data::GridElement::Void;
    };
    for (const auto& at : candidates) {
        if (onScreen(at) && free(at)) {
            return local(at);
        }
    }
    // Second pass: staying visible outranks keeping cells uncovered, so a slot over a board cell
    // is now accepted.
    for (const auto& at : candidates) {
        if (onScreen(at)) {
            return local(at);
        }
    }
    // Nothing fits (a board as wide as the view): the preferred slot, pulled into view.
    engine::Vector3 world = root + local(preferred);
    // std::clamp needs its lower bound not to exceed the upper one, so the view must be at least
    // two KeyHalfExtent wide and high.
    world.x = std::clamp(world.x, view_->leftPos + KeyHalfExtent, view_->rightPos - KeyHalfExtent);
    world.y = std::clamp(world.y, view_->bottomPos + KeyHalfExtent, view_->topPos - KeyHalfExtent);
    return world - root;
}

// Tests letters only, not what surrounds them, so "CAT" also matches at the start of "CATS". A
// word running over the edge fails in CheckCell, which makes a length test unnecessary.
bool GridKeyAndLockController::CheckHorizontal(int x, int y, const std::string& word,
                                               const Validation::ElementGrid& grid) {
    for (std::size_t k = 0; k < word.size(); ++k) {
        if (!CheckCell(x + static_cast<int>(k), y, word[k], grid)) {
            return false;
        }
    }
    return true;
}

bool GridKeyAndLockController::CheckVertical(int x, int y, const std::string& word,
                                             const Validation::ElementGrid& grid) {
    for (std::size_t k = 0; k < word.size(); ++k) {
        // Vertical words read downwards, so y falls with each letter.
        if (!CheckCell(x, y - static_cast<int>(k), word[k], grid)) {
            return false;
        }
    }
    return true;
}

bool GridKeyAndLockController::CheckCell(int x, int y, char character,
                                         const Validation::ElementGrid& grid) {
    // Has to come before At, because the word checks step past the border freely.
    if (!grid.IsInside(x, y)) {
        return false;
    }
    const Data::GridElement element = grid.At(x, y);
    // A letter element's numeric value is its character code, so the comparison is exact,
    // including case.
    return Data::IsLetterElement(element) && static_cast<char>(element) == character;
}

// Returns copies in key order; keys earned but still waiting for CreateKeys are no longer among
// them.
std::vector<Data::LockKey> GridKeyAndLockController::PendingKeys() const {
    std::vector<Data::LockKey> keys;
    for (int i : pending_) {
        keys.push_back(keys_[static_cast<std::size_t>(i)]);
    }
    return keys;
}

// Null for a key that was not drawn, has already been used, or whose entity is gone.
KeyEntity* GridKeyAndLockController::KeyEntityOf(int keyIndex) const {
    auto found = keyEntities_.find(keyIndex);
    return found != keyEntities_.end() ? found->second.Get() : nullptr;
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::KeysAndLocks
