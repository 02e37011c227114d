// The phase's solution, the held piece and the dispatch of bought boosters.
#include "game/CoreGameplay/LevelSystems/Boosters/GridBoosterController.h"

#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/LevelSystems/Boosters/SolutionGrid.h"
#include "game/CoreGameplay/LevelSystems/Grid/ILevelGrid.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters {

using Systems::Boosters::BoosterType;

// Holds what the two booster handlers read back through the controller interface (grid, solution,
// level record) and routes purchases to them. Initialize comes first, as it creates the handlers;
// LevelCreated then supplies the record and follows the held piece through events, and each new
// phase rebuilds the solution. Reports after a piece is placed or removed go to the letter
// indicator, which announces whether a cell is left to hint.
void GridBoosterController::Initialize(
    Grid::ILevelGrid& grid,
    std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> recorder,
    std::shared_ptr<ICoreEffects> effects) {
    grid_ = &grid;
    effects_ = ICoreEffects::OrNone(std::move(effects));
    letterIndicator_ =
        std::make_unique<LetterIndicatorBoosterHandler>(*this, std::move(recorder), *effects_);
    blockPlacer_ = std::make_unique<BlockPlacerBoosterHandler>(*this, *effects_);
}

void GridBoosterController::LevelCreated(
    Systems::LevelManagers::ILevelDataPersistenceController& persistence) {
    persistence_ = &persistence;
    // Ends the subscriptions of an earlier level, so that a second call does not handle each event
    // twice.
    subscriptions_.clear();
    subscriptions_.push_back(GameplayEvents::OnPlovetPickedUp.SubscribeScoped(
        [this](Blocks::Plovet& plovet) { held_ = &plovet; }));
    subscriptions_.push_back(
        GameplayEvents::OnPlovetDropped.SubscribeScoped([this](Blocks::Plovet& plovet) {
            // Dropping some other piece leaves the held one on record.
            if (held_.Get() == &plovet) {
                held_ = {};
            }
        }));
}

void GridBoosterController::PrepareForNewPhase(const Data::PhaseDatum& phase) {
    // The solution must be in place before the handler prepares, because the handler reads the
    // letters of the stored hints from it.
    completedGrid_ = SolutionGrid::Build(phase);
    held_ = {};
    if (letterIndicator_) {
        letterIndicator_->PrepareForNewPhase();
    }
}

void GridBoosterController::PrepareForNewPhase() {
    if (letterIndicator_) {
        letterIndicator_->PrepareForNewPhase();
    }
}

void GridBoosterController::BoosterPurchased(BoosterType type) {
    // Initialize sets the grid and creates both handlers, so this one check also covers the
    // handler pointers used below.
    if (grid_ == nullptr) {
        return;
    }
    switch (type) {
        case BoosterType::LetterIndicator:
            letterIndicator_->HandleBooster();
            break;
        case BoosterType::BlockPlacer:
            blockPlacer_->HandleBlockPlacerBooster(held_.Get());
            break;
        default:
            break;
    }
}

void GridBoosterController::ReportFreeCells() const {
    if (letterIndicator_) {
        letterIndicator_->CheckIfAllGridLettersHighlighted();
    }
}

void GridBoosterController::PlovetPlaced() const {
    ReportFreeCells();
}

void GridBoosterController::PlovetRemoved() const {
    ReportFreeCells();
}

void GridBoosterController::CleanUp() {
    if (letterIndicator_) {
        letterIndicator_->CleanUp();
    }
    // Blanking keeps the solution's size but leaves no letter in it, so nothing can be hinted
    // until a phase is prepared again.
    for (int y = 0; y < completedGrid_.Height(); ++y) {
        for (int x = 0; x < completedGrid_.Width(); ++x) {
            completedGrid_.Set(x, y, Data::GridElement::Blank);
        }
    }
    held_ = {};
    subscriptions_.clear();
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters
