// Building and staging a phase's pieces.
#include "game/CoreGameplay/LevelSystems/Staging/PlovetController.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/CoreGameplay/LevelSystems/Staging/StagingAreaConstructorFactory.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging {

// Creates a phase's pieces, stages them and later tells them to stop or clean up. Initialize must
// come first: it keeps the address of the gameplay area, which must outlive the controller's use
// of it. PrepareForPhase then builds one piece per block datum, picks the spawn settings and lets
// the chosen layout place the pieces. Handles in phasePlovets_ let EndPlay and CleanUp reach the
// pieces that still exist.
void PlovetController::Initialize(Settings settingsValue, const Systems::GameplayAreaSystem& area,
                                  StagingDeveloperSettings developerSettings,
                                  std::function<void(Blocks::TetrominoBlock&)> failedPickUp,
                                  std::shared_ptr<const Blocks::BlockPieceThemeSettings> themeValue,
                                  std::shared_ptr<ICoreEffects> effects) {
    settings_ = std::move(settingsValue);
    gameplayArea_ = &area;
    developer_ = developerSettings;
    onFailedPickUp_ = std::move(failedPickUp);
    theme_ = std::move(themeValue);
    effects_ = ICoreEffects::OrNone(std::move(effects));
}

void PlovetController::PrepareForPhase(const Data::PhaseDatum& phaseDatum,
                                       engine::Transform& phaseRoot, float currentGridCellSize,
                                       engine::Vector2 gridCellSizeLimits) {
    if (gameplayArea_ == nullptr) {
        throw std::logic_error("[PlovetController] PrepareForPhase before Initialize");
    }
    stagingAreaBorders_ = gameplayArea_->GetGameplayAreaBorders(developer_.Offsets());

    // A fresh list: the grid keeps its own hold on the previous phase's.
    plovetsInLevel_ = std::make_shared<PlovetList>();
    // Only the handles are dropped here; CleanUp is not called on the previous phase's pieces, so
    // a caller that needs it must run CleanUp before this.
    phasePlovets_.clear();
    engine::GameObject& pages = engine::GameObject::Create("Plovet Pages", &phaseRoot);
    engine::GameObject& cellZone =
        engine::GameObject::Create("Plovet Cell Zone", &pages.transform());
    pagesRoot_ = &pages.transform();
    plovetCellZone_ = &cellZone.transform();

    for (std::size_t i = 0; i < phaseDatum.blockDataArray.size(); ++i) {
        engine::GameObject& object =
            engine::GameObject::Create(fmt::format("Plovet {}", i), &phaseRoot);
        auto& plovet = object.AddComponent<Blocks::Plovet>();
        // The callback captures this, so the controller must exist for as long as a piece can call
        // it.
        plovet.Initialize(
            settings_.plovetSettings, phaseDatum.blockDataArray[i],
            [this](Blocks::TetrominoBlock& block) { OnImmovablePlovetIsSelected(block); }, theme_,
            effects_);
        plovetsInLevel_->emplace_back(&plovet);
        phasePlovets_.emplace_back(&plovet);
    }

    const Data::PlovetSpawnAreaSettings chosen =
        SpawnAreaSettingsFor(phaseDatum, settings_.pvSpawnAreaSettings);
    auto layout = StagingAreaConstructorFactory::Get(settings_.pvSpawnAreaSettings.stagingTileType);
    plovetPagePositions_ =
        layout->Build(*plovetsInLevel_, chosen, stagingAreaBorders_, cellZone.transform(),
                      pages.transform(), currentGridCellSize, gridCellSizeLimits);
}

// Custom settings replace the global ones as a whole, except that an empty rowSizeOverride is
// filled from the global list and the tile type stays global, matching the layout PrepareForPhase
// picks.
Data::PlovetSpawnAreaSettings PlovetController::SpawnAreaSettingsFor(
    const Data::PhaseDatum& phaseDatum, const Data::PlovetSpawnAreaSettings& global) {
    Data::PlovetSpawnAreaSettings chosen = global;
    if (phaseDatum.usesCustomSpawnAreaSettings) {
        chosen = phaseDatum.spawnAreaSettings;
        if (chosen.rowSizeOverride.empty()) {
            chosen.rowSizeOverride = global.rowSizeOverride;
        }
        chosen.stagingTileType = global.stagingTileType;
    }
    return chosen;
}

// Handles of destroyed pieces give null and are skipped. The list behind plovetsInLevel_ is
// emptied in place, so other holders of that pointer see it empty too.
void PlovetController::CleanUp() {
    for (const auto& plovet : phasePlovets_) {
        if (Blocks::Plovet* alive = plovet.Get())
            alive->CleanUp();
    }
    phasePlovets_.clear();
    plovetsInLevel_->clear();
}

// Leaves both lists filled, so a later CleanUp still reaches the same pieces.
void PlovetController::EndPlay() {
    for (const auto& plovet : phasePlovets_) {
        if (Blocks::Plovet* alive = plovet.Get())
            alive->EndPlay();
    }
}

void PlovetController::OnImmovablePlovetIsSelected(Blocks::TetrominoBlock& block) {
    // An empty std::function would throw when called, so without a callback the failed pick-up is
    // ignored.
    if (onFailedPickUp_)
        onFailedPickUp_(block);
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging
