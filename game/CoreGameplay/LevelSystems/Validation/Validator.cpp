// The board judge of a phase.
#include "game/CoreGameplay/LevelSystems/Validation/Validator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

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

// Judges the whole board anew on each CheckGridCondition: it finds the letter runs, looks each up
// as a word, tells the squares their feedback, announces new words, updates the counts and tests
// for the win. Scratch lists are rebuilt on each check, while the told squares, looked-up runs and
// word slots survive it so that unchanged parts cost little and their feedback is not restarted.
// The placement queries only read the board. The parameters, state, settings, keys and effects are
// held by pointer and must outlive this object; the required words are copied here once.
Validator::Validator(Grid::GridParameters& parameters, Grid::CurrentGridState& state,
                     const Grid::GridSettings& settings,
                     KeysAndLocks::GridKeyAndLockController& keys,
                     std::function<void()> onPhaseCompleted, ICoreEffects& effects)
    : parameters_(&parameters),
      state_(&state),
      settings_(&settings),
      keys_(&keys),
      onPhaseCompleted_(std::move(onPhaseCompleted)),
      effects_(&effects),
      required_(parameters.RequiredWordsForPhaseCompletion.begin(),
                parameters.RequiredWordsForPhaseCompletion.end()) {}

void Validator::CheckGridCondition(bool boosterUsed) {
    const ElementGrid& grid = state_->GridElements();
    // With a booster, every feedback delay of this check starts from this value instead of zero.
    const float delay0 = boosterUsed ? settings_->blockPlacerBoosterAnimationDelay : 0.0f;
    // Only the count is reset: the slots in validWords_ keep their word and bonus flag for
    // EntryFor to reuse, so entries from validCount_ on are stale.
    validCount_ = 0;
    validList_.clear();
    validIds_.clear();
    invalidList_.clear();
    const auto cellCount = static_cast<std::size_t>(grid.Width() * grid.Height());
    horizontalMarks_.assign(cellCount, 0);
    verticalMarks_.assign(cellCount, 0);
    // Resized rather than cleared, unlike the marks above: what each square was last told must
    // carry over from one check to the next.
    toldHorizontal_.resize(cellCount);
    toldVertical_.resize(cellCount);
    squares_.resize(cellCount);
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            squares_[static_cast<std::size_t>(y * grid.Width() + x)] =
                Data::IsLetterElement(grid.At(x, y)) ? state_->BlockPieceAt(x, y) : nullptr;
        }
    }

    WordRunScanner::FindClosedRuns(grid, runs_);
    // Rows first, then columns, so a square's horizontal feedback settles before its
    // vertical one, as in reading order.
    runAnswers_.resize(runs_.size());
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        if (runs_[i].direction == RunDirection::Horizontal) {
            JudgeRun(runs_[i], WordIdOfRun(i), delay0, horizontalMarks_);
        }
    }
    // Runs after all rows are judged, when a missing mark really means the letter is in no
    // horizontal run. MustTell stands last in the condition because it records the message as
    // told, which may only happen when the reset is sent.
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            const auto at = static_cast<std::size_t>(y * grid.Width() + x);
            if (!Data::IsLetterElement(grid.At(x, y))) {
                // An emptied cell: whatever comes there next is told afresh.
                toldHorizontal_[at].kind = 0;
                toldVertical_[at].kind = 0;
            } else if (horizontalMarks_[at] == 0 && MustTell(toldHorizontal_, x, y, 1, 0)) {
                state_->ResetHorizontalWordOfThePiece(x, y);
            }
        }
    }
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        if (runs_[i].direction == RunDirection::Vertical) {
            JudgeRun(runs_[i], WordIdOfRun(i), delay0, verticalMarks_);
        }
    }
    // Emptied cells were already cleared for both directions in the sweep above, so only letters
    // outside vertical runs are left to handle.
    for (int x = 0; x < grid.Width(); ++x) {
        for (int y = 0; y < grid.Height(); ++y) {
            if (Data::IsLetterElement(grid.At(x, y)) &&
                verticalMarks_[static_cast<std::size_t>(y * grid.Width() + x)] == 0 &&
                MustTell(toldVertical_, x, y, 1, 0)) {
                state_->ResetVerticalWordOfThePiece(x, y);
            }
        }
    }

    auto& previous = state_->CurrentValidWords;
    // Words are announced only when there are more distinct valid words than after the last check
    // that reached the end. Going from one word to two announces the new one; swapping one word
    // for another announces nothing.
    if (validList_.size() > previous.size()) {
        std::vector<const WordEntry*> fresh;
        for (std::size_t i = 0; i < validCount_; ++i) {
            const WordEntry& entry = validWords_[i];
            if (std::find(previous.begin(), previous.end(), entry.word) == previous.end()) {
                fresh.push_back(&entry);
            }
        }
        // Shorter words are announced first, and words of equal length keep the order in which
        // they were found.
        std::stable_sort(fresh.begin(), fresh.end(), [](const WordEntry* a, const WordEntry* b) {
            return a->word.size() < b->word.size();
        });
        for (const WordEntry* entry : fresh) {
            GameplayEvents::TriggerWordConstructed(
                {entry->word, entry->bonus, boosterUsed, delay0, entry->usedPlovets});
            effects_->RaiseFx(Gameflow::GameFx::GameFxEvents::WordCompleted);
        }
    }

    // The count goes out before the win test, so listeners have the final number before the
    // completion callback runs.
    lastFoundWordsCount_ = GetFoundWordsCountRespectToBlockPositions();
    GameplayEvents::TriggerValidWordsCountUpdated(lastFoundWordsCount_, RequiredWordsCount());

    phaseWon_ = CheckWinCondition(validList_, invalidList_);
    if (phaseWon_) {
        if (onPhaseCompleted_) {
            onPhaseCompleted_();
        }
        // A win leaves early: the keys are not updated, and CurrentValidWords and lastValidIds_
        // stay as the previous check left them.
        return;
    }
    // The same words as last time tell the keys nothing new.
    if (validIds_ != lastValidIds_) {
        keys_->UpdateValidWords(validList_);
        lastValidIds_ = validIds_;
    }
    // The list is rebuilt by the next scan, so it can be handed over rather than copied.
    previous.swap(validList_);
}

// Returns the one entry of a word for this check. A word found twice on the board shares it, so it
// is listed once and gathers the pieces of both runs. The reference points into validWords_ and
// holds only until the next call, which may grow the vector.
Validator::WordEntry& Validator::EntryFor(std::int64_t id, const std::string& word) {
    for (std::size_t i = 0; i < validCount_; ++i) {
        if (validWords_[i].id == id) {
            return validWords_[i];
        }
    }
    if (validCount_ == validWords_.size()) {
        validWords_.emplace_back();
    }
    WordEntry& entry = validWords_[validCount_++];
    // Words are found in the same order from one drop to the next, so the slot usually
    // holds this very word already, with its text and bonus flag.
    if (entry.id != id) {
        entry.id = id;
        entry.word = word;
        entry.bonus = IsBonusWord(word);
    }
    validIds_.push_back(id);
    entry.usedPlovets.clear();
    validList_.push_back(word);
    return entry;
}

// Tells whether a square still needs this message, and records it as told if so; a caller that
// gets true must send it. Kind 1 is no word, 2 a valid word and 3 an invalid one; 0 marks an
// emptied cell and matches none of them. The square's address is compared too, so another square
// on the same cell is told afresh.
bool Validator::MustTell(std::vector<Told>& told, int x, int y, char kind, std::uint64_t word) {
    const auto at = static_cast<std::size_t>(y * state_->Width() + x);
    Told& last = told[at];
    const void* square = squares_[at];
    if (last.square == square && last.kind == kind && last.word == word) {
        return false;
    }
    last.square = square;
    last.kind = kind;
    last.word = word;
    return true;
}

// Caches the lookup by position in the run list: the word is searched again only if the text at
// this index has changed. A negative id means the run is not a word.
std::int64_t Validator::WordIdOfRun(std::size_t index) {
    RunAnswer& answer = runAnswers_[index];
    const std::string& text = runs_[index].text;
    if (answer.text != text) {
        answer.text = text;
        answer.id = WordLookup::FindWordId(text);
    }
    return answer.id;
}

// Lists the run as valid or invalid, marks its cells so the later sweep does not reset them, and
// sends feedback to the squares not yet told. Rows and columns keep separate marks and told lists
// because a letter can belong to a run in each direction.
void Validator::JudgeRun(const WordRun& run, std::int64_t id, float delay0,
                         std::vector<char>& marks) {
    const bool horizontal = run.direction == RunDirection::Horizontal;
    const bool valid = id >= 0;
    WordEntry* entry = nullptr;
    if (valid) {
        entry = &EntryFor(id, run.text);
    } else if (std::find(invalidList_.begin(), invalidList_.end(), run.text) ==
               invalidList_.end()) {
        invalidList_.push_back(run.text);
    }
    const bool bonus = valid && entry->bonus;
    const int width = state_->Width();
    auto& told = horizontal ? toldHorizontal_ : toldVertical_;
    const char kind = valid ? 2 : 3;
    // Identifies the message for MustTell: the word's id, or a hash of the text for a run that has
    // none. The kind keeps the two number ranges apart.
    const std::uint64_t word =
        valid ? static_cast<std::uint64_t>(id) : std::hash<std::string_view>{}(run.text);
    // In an invalid run piece is always null and equals this starting value, so the null entry is
    // never dereferenced.
    Plovet* lastPiece = nullptr;
    for (int k = 0; k < run.Length(); ++k) {
        const Data::GridIndex cell = run.CellAt(k);
        marks[static_cast<std::size_t>(cell.y * width + cell.x)] = 1;
        // Neighbouring letters mostly belong to one piece: it joins the word once.
        if (Plovet* piece = valid ? state_->PlovetAt(cell.x, cell.y) : nullptr;
            piece != lastPiece) {
            AddUsedPlovet(*entry, piece);
            lastPiece = piece;
        }
        // A square already told this word keeps its feedback (and its sweep) as it is.
        if (!MustTell(told, cell.x, cell.y, kind, word)) {
            continue;
        }
        // Letters light up one after another: with a step of 0.1 and delay0 at 0.5, the third
        // letter (k = 2) waits 0.7. Skipped squares still count in k, so the others keep their
        // place in the sweep.
        const float delay = delay0 + settings_->blockPieceAnimDelay * static_cast<float>(k);
        if (valid) {
            if (horizontal) {
                state_->SetHorizontalValidWordThatBlockPiece(cell.x, cell.y, run.text, delay,
                                                             bonus);
            } else {
                state_->SetVerticalValidWordThatBlockPiece(cell.x, cell.y, run.text, delay, bonus);
            }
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
    // The check against the last piece in JudgeRun catches only neighbours; this search covers a
    // piece met again later in the run or in a second run of the same word.
    const bool known = std::any_of(entry.usedPlovets.begin(), entry.usedPlovets.end(),
                                   [&](const auto& handle) { return handle.Get() == plovet; });
    if (!known) {
        entry.usedPlovets.emplace_back(plovet);
    }
}

// Counts the words of the latest check whose pieces all stand in their correct place. One
// misplaced or vanished piece rules out its word, though the word itself stays valid.
int Validator::GetFoundWordsCountRespectToBlockPositions() const {
    int count = 0;
    for (std::size_t i = 0; i < validCount_; ++i) {
        const WordEntry& entry = validWords_[i];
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
            // Gaps in the piece's box need no room: they may hang over the edge or lie on occupied
            // or locked cells.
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

// A quick test on the box alone: a piece 3 wide passes at vx = -2, where one column is still
// inside, and fails at -3. Passing does not mean it fits, which the square-by-square test decides.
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

// Reads the cell directly, so (x, y) must already be inside the grid; IsCellInsideGrid answers
// that.
bool Validator::IsCellNonBlankOrLetter(int x, int y) const {
    return Data::EnumConversionUtility::IsBlankOrLetter(state_->GridElements().At(x, y));
}

// With fewer than two required words no word counts as a bonus, whatever it is.
bool Validator::IsBonusWord(const std::string& word) const {
    return parameters_->RequiredWordsForPhaseCompletion.size() >= 2 && !required_.contains(word);
}

// Won when there is at least one valid word, no invalid one, and every piece of the phase is on
// the grid. The words are not compared with the required ones, so another arrangement of valid
// words wins too. A handle whose piece is gone prevents the win.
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

// Forgets all that carries over between checks, so the next one looks up every run and tells every
// square again. Marks, runs and squares can stay, since each check refills them before reading.
void Validator::Release() {
    phaseWon_ = false;
    validCount_ = 0;
    validIds_.clear();
    lastValidIds_.clear();
    runAnswers_.clear();
    validWords_.clear();
    toldHorizontal_.clear();
    toldVertical_.clear();
    validList_.clear();
    invalidList_.clear();
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation
