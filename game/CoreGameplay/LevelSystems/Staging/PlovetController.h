// Creates a phase's pieces, one per piece record in order, and lays them out in the staging
// area below the grid with the layout the settings choose.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/CoreGameplay/AreaBorders.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/LevelSystems/Blocks/PlovetSettings.h"
#include "game/CoreGameplay/LevelSystems/Staging/StagingDeveloperSettings.h"
#include "game/CoreGameplay/Systems/GameplayAreaSystem.h"
#include "game/Data/PhaseDatum.h"
#include "game/Data/PlovetSpawnAreaSettings.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging {

class PlovetController {
public:
    struct Settings {
        Blocks::PlovetSettings plovetSettings;
        Data::PlovetSpawnAreaSettings pvSpawnAreaSettings;

        const Blocks::PlovetSettings& PlovetSettings() const { return plovetSettings; }
        const Data::PlovetSpawnAreaSettings& PVSpawnAreaSettings() const {
            return pvSpawnAreaSettings;
        }

        template <class V>
        void Fields(V& v) {
            v("plovetSettings", plovetSettings);
            v("pvSpawnAreaSettings", pvSpawnAreaSettings);
        }
    };
    using PlovetList = std::vector<engine::Handle<Blocks::Plovet>>;

    PlovetController() = default;
    PlovetController(const PlovetController&) = delete;
    PlovetController& operator=(const PlovetController&) = delete;

    // onFailedPickUp hears a touch on a piece that can no longer be moved; theme is the
    // level's square looks.
    void Initialize(Settings settings, const Systems::GameplayAreaSystem& gameplayArea,
                    StagingDeveloperSettings developerSettings = {},
                    std::function<void(Blocks::TetrominoBlock&)> onFailedPickUp = {},
                    std::shared_ptr<const Blocks::BlockPieceThemeSettings> theme = nullptr,
                    std::shared_ptr<ICoreEffects> effects = nullptr);
    // Builds the phase's pieces under phaseRoot and stages them. gridCellSizeLimits is the
    // grid's (minimum, maximum) cell length.
    void PrepareForPhase(const Data::PhaseDatum& phaseDatum, engine::Transform& phaseRoot,
                         float currentGridCellSize, engine::Vector2 gridCellSizeLimits);
    // The staging settings a phase is laid out with: its own when it brings them (with the
    // global row overrides when it has none), else the global ones; the layout kind is always
    // the global one.
    static Data::PlovetSpawnAreaSettings SpawnAreaSettingsFor(
        const Data::PhaseDatum& phaseDatum, const Data::PlovetSpawnAreaSettings& global);
    // The pieces leave with their phase.
    void CleanUp();
    // The phase is won: its pieces keep their looks but can no longer be picked up.
    void EndPlay();
    void OnImmovablePlovetIsSelected(Blocks::TetrominoBlock& block);

    // The phase's pieces still in staging, in piece-record order; shared with the grid, which
    // takes pieces out as they are placed and puts them back as they return.
    const std::shared_ptr<PlovetList>& PlovetsInLevel() const { return plovetsInLevel_; }
    const std::vector<engine::Vector3>& PlovetPagePositions() const { return plovetPagePositions_; }
    AreaBorders StagingAreaBorders() const { return stagingAreaBorders_; }

private:
    Settings settings_;
    const Systems::GameplayAreaSystem* gameplayArea_ = nullptr;
    StagingDeveloperSettings developer_;
    std::function<void(Blocks::TetrominoBlock&)> onFailedPickUp_;
    std::shared_ptr<const Blocks::BlockPieceThemeSettings> theme_;
    std::shared_ptr<ICoreEffects> effects_;

public:
    // The square looks of the pieces staged from now on.
    void SetTheme(std::shared_ptr<const Blocks::BlockPieceThemeSettings> value) {
        theme_ = std::move(value);
    }

private:
    std::shared_ptr<PlovetList> plovetsInLevel_ = std::make_shared<PlovetList>();
    // Every piece of the phase, wherever it is; the shared list holds only the staged ones.
    PlovetList phasePlovets_;
    AreaBorders stagingAreaBorders_;
    engine::Handle<engine::Transform> pagesRoot_;
    engine::Handle<engine::Transform> plovetCellZone_;
    std::vector<engine::Vector3> plovetPagePositions_;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging
