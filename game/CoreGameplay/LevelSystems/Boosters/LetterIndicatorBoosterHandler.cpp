// Picking, revealing and replaying letter hints.
#include "game/CoreGameplay/LevelSystems/Boosters/LetterIndicatorBoosterHandler.h"

#include <algorithm>

#include "commons/utilities/Debug/DebugWrapper.h"
#include "commons/utilities/Extensions/ListExtensions.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/LevelSystems/Boosters/IGridBoosterController.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridCell.h"
#include "game/CoreGameplay/LevelSystems/Grid/ILevelGrid.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelDataPersistenceController.h"
#include "game/Data/EnumConversionUtility.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters {

using Data::EnumConversionUtility;
using Data::GridElement;
using korvel::Commons::Utility::Debug::DebugWrapper;

// Picks hints by walking a shuffled list of the grid's cells and taking the first that still
// qualifies. What has been revealed is remembered in the level record, not here: HandleBooster
// appends to it, and both IsHinted and the replay in PrepareForNewPhase read it. The controller's
// solution must therefore be ready before PrepareForNewPhase runs, and until then the list is
// empty and no cell is found. The remaining supply is announced through an event after a reveal
// and whenever the controller asks.
LetterIndicatorBoosterHandler::LetterIndicatorBoosterHandler(
    const IGridBoosterController& controller,
    std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> recorder,
    ICoreEffects& effects)
    : controller_(controller), recorder_(std::move(recorder)), effects_(effects) {}

void LetterIndicatorBoosterHandler::PrepareForNewPhase() {
    const auto* grid = controller_.LevelGrid();
    // Cleared before the null check, so the cells of a former phase do not survive when there is
    // no grid.
    gridIndexes_.clear();
    if (grid == nullptr) {
        return;
    }
    for (int y = 0; y < grid->Height(); ++y) {
        for (int x = 0; x < grid->Width(); ++x) {
            gridIndexes_.push_back({x, y});
        }
    }
    korvel::Commons::Extensions::ListExtensions::Shuffle(gridIndexes_);

    auto* persistence = controller_.PersistenceController();
    // Without a level record there are no hints to replay, but the new order is already usable.
    if (persistence == nullptr) {
        return;
    }
    const auto& solution = controller_.CompletedGrid();
    for (const auto& hint : persistence->LevelPersistence().indicatedLetters) {
        if (!solution.IsInside(hint.x, hint.y)) {
            return;
        }
        const auto letter =
            EnumConversionUtility::TryGetLetterFromGridElement(solution.At(hint.x, hint.y));
        if (!letter) {
            return;
        }
        // The replay only writes to the cell and adds nothing to the record, so resuming a phase
        // again and again does not multiply its hints.
        if (auto* cell = grid->GridCellAt(hint.x, hint.y)) {
            cell->SetLetterText(*letter);
        }
    }
    CheckIfAllGridLettersHighlighted();
}

// Compares coordinates alone. Without a level record no cell counts as hinted.
bool LetterIndicatorBoosterHandler::IsHinted(Data::GridIndex index) const {
    auto* persistence = controller_.PersistenceController();
    if (persistence == nullptr) {
        return false;
    }
    const auto& hints = persistence->LevelPersistence().indicatedLetters;
    return std::any_of(hints.begin(), hints.end(), [index](const auto& hint) {
        return hint.x == index.x && hint.y == index.y;
    });
}

// Takes nothing off the list, so repeated calls give the same cell until the grid or the hints
// change. That lets the availability check use it as a mere probe.
Data::GridIndex LetterIndicatorBoosterHandler::FindFreeCell() const {
    const auto* grid = controller_.LevelGrid();
    if (grid == nullptr) {
        return {-1, -1};
    }
    const auto& solution = controller_.CompletedGrid();
    const auto& current = grid->GridElements();
    for (const auto& index : gridIndexes_) {
        // The list follows the live grid's size while the letter comes from the solution, so an
        // index must lie inside both before either is read.
        if (!solution.IsInside(index.x, index.y) || !current.IsInside(index.x, index.y)) {
            continue;
        }
        // Only a cell that still waits for a letter is worth a hint: one whose solution is
        // an obstacle, or that already shows a letter, would spend the booster for nothing.
        if (current.At(index.x, index.y) == GridElement::Blank &&
            EnumConversionUtility::IsLetter(solution.At(index.x, index.y)) && !IsHinted(index)) {
            return index;
        }
    }
    return {-1, -1};
}

void LetterIndicatorBoosterHandler::CheckIfAllGridLettersHighlighted() const {
    const auto free = FindFreeCell();
    // Real indexes start at 0, so a negative x alone tells that no cell was found, and the event
    // then carries true.
    GameplayEvents::TriggerAllGridLettersHighlighted(free.x < 0);
}

void LetterIndicatorBoosterHandler::HandleBooster() {
    const auto free = FindFreeCell();
    if (free.x < 0) {
        DebugWrapper::Log("Not available grid cell to indicate letter.");
        return;
    }
    const auto letter = EnumConversionUtility::TryGetLetterFromGridElement(
        controller_.CompletedGrid().At(free.x, free.y));
    if (!letter) {
        DebugWrapper::Log("Letter is null.");
        return;
    }
    auto* persistence = controller_.PersistenceController();
    const Systems::LevelManagers::XYHolder holder{free.x, free.y};
    if (persistence != nullptr) {
        // Stored before the closing check, so that IsHinted rules this cell out there. If it was
        // the last free one, the search then returns (-1, -1) and the event reports that all
        // letters are shown.
        persistence->LevelPersistence().indicatedLetters.push_back(holder);
        persistence->SerializePersistence();
    }
    // Needs no null check: without a grid FindFreeCell returns (-1, -1) and the method has already
    // left.
    auto* grid = controller_.LevelGrid();
    if (auto* cell = grid->GridCellAt(free.x, free.y)) {
        cell->SetLetterText(*letter);
    }
    if (recorder_) {
        recorder_->GridCellHighlighted(holder);
    }
    // Runs after the new letter is set, so the new hint's cell is included when the animations are
    // brought into step.
    for (int y = 0; y < grid->Height(); ++y) {
        for (int x = 0; x < grid->Width(); ++x) {
            if (auto* cell = grid->GridCellAt(x, y)) {
                cell->TryToSynchronizeLetterHintAnimation();
            }
        }
    }
    CheckIfAllGridLettersHighlighted();
    effects_.RaiseFx(Gameflow::GameFx::GameFxEvents::BoosterLetterIndicator);
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters
