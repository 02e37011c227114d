// The grid's facade for the stage flow: told once that a level exists, it builds each phase
// (board, cells, locks and keys, validator, placer, saved placements) and forwards
// placement requests. The validator's verdict is passed on as it comes (also while a phase
// is still being built, won by its fixed letters or replayed placements) and stays readable
// as IsPhaseWon, which the stage flow acts on in its own update.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/CoreGameplay/AreaBorders.h"
#include "game/CoreGameplay/LevelSystems/Boosters/GridBoosterController.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridAnalytics.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridControls.h"
#include "game/CoreGameplay/LevelSystems/Grid/DebugCompatibilityProvider.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridDeveloperSettings.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridSettings.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridVisuals.h"
#include "game/CoreGameplay/LevelSystems/Grid/ILevelGrid.h"
#include "game/CoreGameplay/LevelSystems/ICoreEffects.h"
#include "game/CoreGameplay/Systems/GameplayAreaSystem.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelDataPersistenceController.h"
#include "game/Data/PhaseDatum.h"
#include "game/Infrastructure/GameplayRecording/IGameplayRecorder.h"
#include "game/Monetization/ForcedAds/IForcedAdController.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation {
class Validator;
}
namespace korvel::Plovets::CoreGameplay::LevelSystems::KeysAndLocks {
class GridKeyAndLockController;
}

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

class BlockPlacer;
class CurrentGridState;
class GridParameters;
class PersistingData;

class LevelGrid final : public ILevelGrid {
public:
    LevelGrid();
    ~LevelGrid() override;
    LevelGrid(const LevelGrid&) = delete;
    LevelGrid& operator=(const LevelGrid&) = delete;

    // The looks of the phases built from now on.
    void SetVisuals(GridVisuals visuals) { visuals_ = std::move(visuals); }
    void Initialize(
        GridVisuals visuals, const GridSettings& gridSettings,
        std::function<void()> onPhaseCompleted,
        Systems::LevelManagers::ILevelDataPersistenceController& persistenceController,
        const Systems::GameplayAreaSystem& gameplayArea,
        const GridDeveloperSettings& developerSettings = {},
        std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> recorder = nullptr,
        std::shared_ptr<Monetization::IForcedAdController> forcedAdController = nullptr,
        std::shared_ptr<ICoreEffects> effects = nullptr);
    // The sink of the grid's removal and restart reports.
    void IntroduceAnalytics(Systems::LevelManagers::ICoreAnalytics* analytics) {
        analytics_.Initialize(analytics);
    }
    void LevelCreated();
    // Builds the phase under phaseRoot. Throws std::invalid_argument when the phase grid
    // has no rows; nothing is built then.
    void PrepareForPhase(const Data::PhaseDatum& phaseDatum, engine::GameObject& phaseRoot);
    // The phase's pieces, in piece-data order; the list stays shared with its owner, which
    // sees pieces leave and return to staging. The fixed letters are judged now.
    void RegisterPlovets(std::shared_ptr<std::vector<engine::Handle<Blocks::Plovet>>> plovets);
    // Reports the found-word count of the last scan.
    void UpdateFoundWordsCount();
    // Replays the saved placements, prepares the solution and draws the keys.
    void CheckPersistentGrid();
    // The last scan's verdict on the phase in play; false between phases.
    bool IsPhaseWon() const;
    void CleanUp();
    void ReleasePhaseControllers();

    float CellLength() const;
    std::pair<float, float> GridCellSizeLimits() const {
        return {settings_.minCellLength, settings_.maxCellLength};
    }

    // ILevelGrid
    bool CanWordPlovetGridBePlacedOnGrid(const Blocks::Plovet& plovet, int x, int y) const override;
    void PlacePlovetOnGrid(Blocks::Plovet& plovet, int x, int y, bool isBooster,
                           bool isPersistence) override;
    void RemovePlovetFromGrid(Blocks::Plovet& plovet, bool returnToSpawnPos) override;
    const PlovetList& RemainingPlovetsOnBlockArea() const override;
    PlovetList& RemainingPlovetsOnBlockArea() override;
    bool WasPlacedByBooster(const Blocks::Plovet& plovet) const override;
    const PlovetList& MisplacedPlovetsOnPhase() const override;
    int Width() const override;
    int Height() const override;
    const Validation::ElementGrid& GridElements() const override;
    Blocks::Plovet* PlovetInGrid(int x, int y) const override;
    GridCell* GridCellAt(int x, int y) const override;

    // The current phase's parts; null between phases.
    CurrentGridState* State() const { return state_.get(); }
    GridParameters* Parameters() const { return parameters_.get(); }
    Validation::Validator* GetValidator() const { return validator_.get(); }
    KeysAndLocks::GridKeyAndLockController* KeyController() const { return keys_.get(); }
    BlockPlacer* Placer() const { return placer_.get(); }
    const Boosters::GridBoosterController& BoosterController() const { return boosters_; }
    GridControls* Controls() const { return controls_.get(); }
    AreaBorders Borders() const { return borders_; }

private:
    Data::AreaOffsetHolder GetGridAreaOffsets(const Data::PhaseDatum& phase) const;
    void OnValidatorPhaseCompleted();
    void RequirePhase(const char* operation) const;

    GridVisuals visuals_;
    GridSettings settings_;
    GridDeveloperSettings developer_;
    std::unique_ptr<DebugCompatibilityProvider> debugCompatibility_;
    std::function<void()> onPhaseCompleted_;
    Systems::LevelManagers::ILevelDataPersistenceController* persistenceController_ = nullptr;
    const Systems::GameplayAreaSystem* gameplayArea_ = nullptr;
    std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> recorder_;
    std::shared_ptr<Monetization::IForcedAdController> forcedAdController_;
    // Effect events and haptics of the grid, the word check and the fixed squares.
    std::shared_ptr<ICoreEffects> effects_ = ICoreEffects::None();
    GridAnalytics analytics_;
    Boosters::GridBoosterController boosters_;
    std::unique_ptr<GridControls> controls_;
    engine::Subscription boosterPurchased_;

    std::unique_ptr<GridParameters> parameters_;
    std::unique_ptr<CurrentGridState> state_;
    std::unique_ptr<KeysAndLocks::GridKeyAndLockController> keys_;
    std::unique_ptr<Validation::Validator> validator_;
    std::unique_ptr<BlockPlacer> placer_;
    std::unique_ptr<PersistingData> persistence_;
    AreaBorders borders_;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
