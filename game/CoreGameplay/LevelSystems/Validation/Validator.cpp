// The board judge of a phase.
#include "game/CoreGameplay/LevelSystems/Validation/Validator.h"
#include "game/Gameflow/GameFx/GameFxRaiser.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/LevelSystems/Grid/CurrentGridState.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridCell.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridParameters.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridSettings.h"
#include "game/CoreGameplay/LevelSystems/KeysAndLocks/GridKeyAndLockController.h"
#include "game/CoreGameplay/LevelSystems/Validation/WordLookup.h"
#include "game/CoreGameplay/LevelSystems/Validation/WordRunScanner.h"
#include "game/Data/EnumConversionUtility.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation {

using Blocks::Plovet;

Validator::Validator(Grid::GridParameters& parameters, Grid::CurrentGridState& state,
                     const Grid::GridSettings& settings,
                     KeysAndLocks::GridKeyAndLockController& keys,
                     std::function<void()> onPhaseCompleted)
    : parameters_(&parameters),
      state_(&state),
      settings_(&settings),
      keys_(&keys),
      onPhaseCompleted_(std::move(onPhaseCompleted)) {}

void Validator::CheckGridCondition(bool boosterUsed) {
    const ElementGrid& grid = state_->GridElements();
    const float delay0 = boosterUsed ? settings_->blockPlacerBoosterAnimationDelay : 0.0f;
    validWords_.clear();
    validList_.clear();
    invalidList_.clear();
    const auto cellCount = static_cast<std::size_t>(grid.Width() * grid.Height());
    horizontalMarks_.assign(cellCount, 0);
    verticalMarks_.assign(cellCount, 0);

    WordRunScanner::FindClosedRuns(grid, runs_);
    // Rows first, then columns, so a square's horizontal feedback settles before its
    // vertical one, as in reading order.
    for (const auto& run : runs_) {
        if (run.direction == RunDirection::Horizontal) {
            JudgeRun(run, delay0, horizontalMarks_);
        }
    }
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            if (Data::IsLetterElement(grid.At(x, y)) &&
                horizontalMarks_[static_cast<std::size_t>(y * grid.Width() + x)] == 0) {
                state_->ResetHorizontalWordOfThePiece(x, y);
            }
        }
    }
    for (const auto& run : runs_) {
        if (run.direction == RunDirection::Vertical) {
            JudgeRun(run, delay0, verticalMarks_);
        }
    }
    for (int x = 0; x < grid.Width(); ++x) {
        for (int y = 0; y < grid.Height(); ++y) {
            if (Data::IsLetterElement(grid.At(x, y)) &&
                verticalMarks_[static_cast<std::size_t>(y * grid.Width() + x)] == 0) {
                state_->ResetVerticalWordOfThePiece(x, y);
            }
        }
    }

    auto& previous = state_->CurrentValidWords;
    if (validList_.size() > previous.size()) {
        std::vector<const WordEntry*> fresh;
        for (const auto& entry : validWords_) {
            if (std::find(previous.begin(), previous.end(), entry.word) == previous.end()) {
                fresh.push_back(&entry);
            }
        }
        std::stable_sort(fresh.begin(), fresh.end(), [](const WordEntry* a, const WordEntry* b) {
            return a->word.size() < b->word.size();
        });
        for (const WordEntry* entry : fresh) {
            GameplayEvents::TriggerWordConstructed(
                {entry->word, IsBonusWord(entry->word), boosterUsed, delay0, entry->usedPlovets});
            Gameflow::GameFx::RaiseFxEvent(Gameflow::GameFx::GameFxEvents::WordCompleted);
        }
    }

    lastFoundWordsCount_ = GetFoundWordsCountRespectToBlockPositions();
    GameplayEvents::TriggerValidWordsCountUpdated(lastFoundWordsCount_, RequiredWordsCount());

    phaseWon_ = CheckWinCondition(validList_, invalidList_);
    if (phaseWon_) {
        if (onPhaseCompleted_) {
            onPhaseCompleted_();
        }
        return;
    }
    previous = validList_;
    keys_->UpdateValidWords(validList_);
}

void Validator::JudgeRun(const WordRun& run, float delay0, std::vector<char>& marks) {
    const bool horizontal = run.direction == RunDirection::Horizontal;
    const bool valid = WordLookup::IsRealWord(run.text);
    WordEntry* entry = nullptr;
    if (valid) {
        auto found = std::find_if(validWords_.begin(), validWords_.end(),
                                  [&](const WordEntry& e) { return e.word == run.text; });
        if (found == validWords_.end()) {
            validWords_.push_back({run.text, {}});
            validList_.push_back(run.text);
            entry = &validWords_.back();
        } else {
            entry = &*found;
        }
    } else if (std::find(invalidList_.begin(), invalidList_.end(), run.text) ==
               invalidList_.end()) {
        invalidList_.push_back(run.text);
    }
    const bool bonus = valid && IsBonusWord(run.text);
    const int width = state_->Width();
    for (int k = 0; k < run.Length(); ++k) {
        const Data::GridIndex cell = run.CellAt(k);
        marks[static_cast<std::size_t>(cell.y * width + cell.x)] = 1;
        const float delay = delay0 + settings_->blockPieceAnimDelay * static_cast<float>(k);
        if (valid) {
            if (horizontal) {
                state_->SetHorizontalValidWordThatBlockPiece(cell.x, cell.y, run.text, delay,
                                                             bonus);
            } else {
                state_->SetVerticalValidWordThatBlockPiece(cell.x, cell.y, run.text, delay, bonus);
            }
            AddUsedPlovet(*entry, state_->PlovetAt(cell.x, cell.y));
        } else if (horizontal) {
            state_->SetHorizontalInvalidWordThatBlockPiece(cell.x, cell.y, run.text, delay);
        } else {
            state_->SetVerticalInvalidWordThatBlockPiece(cell.x, cell.y, run.text, delay);
        }
    }
}

void Validator::AddUsedPlovet(WordEntry& entry, Plovet* plovet) {
    if (plovet == nullptr) {
        return;
    }
    const bool known = std::any_of(entry.usedPlovets.begin(), entry.usedPlovets.end(),
                                   [&](const auto& handle) { return handle.Get() == plovet; });
    if (!known) {
        entry.usedPlovets.emplace_back(plovet);
    }
}

int Validator::GetFoundWordsCountRespectToBlockPositions() const {
    int count = 0;
    for (const auto& entry : validWords_) {
        const bool allCorrect =
            std::all_of(entry.usedPlovets.begin(), entry.usedPlovets.end(), [](const auto& h) {
                const Plovet* plovet = h.Get();
                return plovet != nullptr && plovet->IsInCorrectPlace();
            });
        count += allCorrect ? 1 : 0;
    }
    return count;
}

bool Validator::CanWordPlovetGridBePlacedOnGrid(const Plovet& plovet, int x, int y) const {
    const ElementGrid& grid = state_->GridElements();
    const ElementGrid& elements = plovet.GridElements();
    for (int i = 0; i < elements.Height(); ++i) {
        for (int j = 0; j < elements.Width(); ++j) {
            if (!Data::IsSquareElement(elements.At(j, i))) {
                continue;
            }
            const int gx = x + j;
            const int gy = y + i;
            if (!grid.IsInside(gx, gy) || !Data::IsBlankElement(grid.At(gx, gy))) {
                return false;
            }
            const Grid::GridCell* cell = state_->GridCellAt(gx, gy);
            if (cell != nullptr && cell->IsLocked()) {
                return false;
            }
        }
    }
    return true;
}

Data::GridIndex Validator::CalculateVirtualGridIndicesFromWorldPos(engine::Vector3 position) const {
    const engine::Vector3 root = parameters_->GridRootPosition();
    const float length = parameters_->CellLength;
    return {engine::Mathf::RoundToInt((position.x - root.x) / length),
            engine::Mathf::RoundToInt((position.y - root.y) / length)};
}

bool Validator::IsPlovetPartiallyInsideOfGrid(const Plovet& plovet, int vx, int vy) const {
    return vx < parameters_->Width && vy < parameters_->Height &&
           (vx >= 0 || std::abs(vx) < plovet.Width()) &&
           (vy >= 0 || std::abs(vy) < plovet.Height());
}

std::pair<bool, Data::GridIndex> Validator::IsPlovetOverValidGridPlacement(
    const Plovet& plovet, engine::Vector3 position) const {
    const Data::GridIndex index = CalculateVirtualGridIndicesFromWorldPos(position);
    const bool canPlace = IsPlovetPartiallyInsideOfGrid(plovet, index.x, index.y) &&
                          CanWordPlovetGridBePlacedOnGrid(plovet, index.x, index.y);
    return {canPlace, index};
}

bool Validator::IsCellInsideGrid(int x, int y) const {
    return state_->GridElements().IsInside(x, y);
}

bool Validator::IsCellNonBlankOrLetter(int x, int y) const {
    return Data::EnumConversionUtility::IsBlankOrLetter(state_->GridElements().At(x, y));
}

bool Validator::IsBonusWord(const std::string& word) const {
    const auto& required = parameters_->RequiredWordsForPhaseCompletion;
    return required.size() >= 2 &&
           std::find(required.begin(), required.end(), word) == required.end();
}

bool Validator::CheckWinCondition(const std::vector<std::string>& validWords,
                                  const std::vector<std::string>& invalidWords) const {
    if (!invalidWords.empty() || validWords.empty()) {
        return false;
    }
    return std::all_of(parameters_->AllPlovetsInPhase.begin(), parameters_->AllPlovetsInPhase.end(),
                       [&](const auto& handle) {
                           const Plovet* plovet = handle.Get();
                           return plovet != nullptr && state_->DoesGridHaveThePlovet(*plovet);
                       });
}

int Validator::GetFoundWordsInStageSolutionCount(const std::vector<std::string>& validWords) const {
    return static_cast<int>(std::count_if(validWords.begin(), validWords.end(),
                                          [&](const std::string& w) { return !IsBonusWord(w); }));
}

int Validator::RequiredWordsCount() const {
    return static_cast<int>(parameters_->RequiredWordsForPhaseCompletion.size());
}

void Validator::Release() {
    phaseWon_ = false;
    validWords_.clear();
    validList_.clear();
    invalidList_.clear();
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation
