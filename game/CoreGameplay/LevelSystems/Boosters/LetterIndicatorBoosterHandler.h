// The letter indicator: reveals the solution letter of one empty cell, picked in a random
// order fixed for the phase. Revealed cells are kept in the level record and shown again
// when a phase is resumed.
#pragma once

#include <memory>
#include <vector>

#include "game/CoreGameplay/LevelSystems/ICoreEffects.h"
#include "game/Data/GridIndex.h"
#include "game/Infrastructure/GameplayRecording/IGameplayRecorder.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters {

class IGridBoosterController;

class LetterIndicatorBoosterHandler {
public:
    LetterIndicatorBoosterHandler(
        const IGridBoosterController& controller,
        std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> recorder,
        ICoreEffects& effects);
    LetterIndicatorBoosterHandler(const LetterIndicatorBoosterHandler&) = delete;
    LetterIndicatorBoosterHandler& operator=(const LetterIndicatorBoosterHandler&) = delete;

    // Draws a fresh hint order and shows the stored hints again.
    void PrepareForNewPhase();
    void HandleBooster();
    // A cell whose solution is a letter, that is still blank and has no hint yet; (-1, -1)
    // when none is left.
    Data::GridIndex FindFreeCell() const;
    void CheckIfAllGridLettersHighlighted() const;
    void CleanUp() { gridIndexes_.clear(); }

    const std::vector<Data::GridIndex>& GridIndexes() const { return gridIndexes_; }

private:
    bool IsHinted(Data::GridIndex index) const;

    const IGridBoosterController& controller_;
    std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> recorder_;
    ICoreEffects& effects_;
    std::vector<Data::GridIndex> gridIndexes_;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters
