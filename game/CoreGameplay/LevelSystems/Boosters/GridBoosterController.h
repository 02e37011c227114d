// The grid's side of the block placer and the letter indicator: it keeps the phase's
// solution (built from the level data, so pieces lying in wrong places never leak into
// it), follows the piece in the player's hand, and hands each bought booster to its
// handler.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/CoreGameplay/LevelSystems/Boosters/BlockPlacerBoosterHandler.h"
#include "game/CoreGameplay/LevelSystems/Boosters/IGridBoosterController.h"
#include "game/CoreGameplay/LevelSystems/Boosters/LetterIndicatorBoosterHandler.h"
#include "game/CoreGameplay/LevelSystems/ICoreEffects.h"
#include "game/CoreGameplay/Systems/Boosters/BoosterType.h"
#include "game/Data/PhaseDatum.h"
#include "game/Infrastructure/GameplayRecording/IGameplayRecorder.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters {

class GridBoosterController final : public IGridBoosterController {
public:
    GridBoosterController() = default;
    GridBoosterController(const GridBoosterController&) = delete;
    GridBoosterController& operator=(const GridBoosterController&) = delete;

    // When the grid is initialised; creates both handlers.
    void Initialize(
        Grid::ILevelGrid& grid,
        std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> recorder = nullptr,
        std::shared_ptr<ICoreEffects> effects = nullptr);
    void LevelCreated(Systems::LevelManagers::ILevelDataPersistenceController& persistence);
    // When a phase grid has been built: the solution of `phase`, a fresh hint order and the
    // stored hints shown again.
    void PrepareForNewPhase(const Data::PhaseDatum& phase);
    // Again after the stored placements were replayed: the same solution, a fresh hint
    // order, the stored hints shown again.
    void PrepareForNewPhase();
    void BoosterPurchased(Systems::Boosters::BoosterType type);
    void PlovetPlaced() const;
    void PlovetRemoved() const;
    void CleanUp();

    // IGridBoosterController
    const Validation::ElementGrid& CompletedGrid() const override { return completedGrid_; }
    Grid::ILevelGrid* LevelGrid() const override { return grid_; }
    Systems::LevelManagers::ILevelDataPersistenceController* PersistenceController()
        const override {
        return persistence_;
    }

    const LetterIndicatorBoosterHandler* LetterIndicator() const { return letterIndicator_.get(); }

private:
    void ReportFreeCells() const;

    Grid::ILevelGrid* grid_ = nullptr;
    // Before the handlers, which hold it.
    std::shared_ptr<ICoreEffects> effects_ = ICoreEffects::None();
    Systems::LevelManagers::ILevelDataPersistenceController* persistence_ = nullptr;
    Validation::ElementGrid completedGrid_;
    std::unique_ptr<LetterIndicatorBoosterHandler> letterIndicator_;
    std::unique_ptr<BlockPlacerBoosterHandler> blockPlacer_;
    engine::Handle<Blocks::Plovet> held_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters
