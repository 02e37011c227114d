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
                    std::shared_ptr<const Blocks::BlockPieceThemeSettings> theme = nullptr);
    // Builds the phase's pieces under phaseRoot and stages them. gridCellSizeLimits is the
    // grid's (minimum, maximum) cell length.
    void PrepareForPhase(const Data::PhaseDatum& phaseDatum, engine::Transform& phaseRoot,
                         float currentGridCellSize, engine::Vector2 gridCellSizeLimits);
    // The pieces leave with their phase.
    void CleanUp();
    void OnImmovablePlovetIsSelected(Blocks::TetrominoBlock& block);

    // The phase's pieces in piece-record order; shared so the grid sees the same list.
    const std::shared_ptr<PlovetList>& PlovetsInLevel() const { return plovetsInLevel; }
    const std::vector<engine::Vector3>& PlovetPagePositions() const { return plovetPagePositions; }
    AreaBorders StagingAreaBorders() const { return stagingAreaBorders; }

private:
    Settings settings;
    const Systems::GameplayAreaSystem* gameplayArea = nullptr;
    StagingDeveloperSettings developer;
    std::function<void(Blocks::TetrominoBlock&)> onFailedPickUp;
    std::shared_ptr<const Blocks::BlockPieceThemeSettings> theme;

public:
    // The square looks of the pieces staged from now on.
    void SetTheme(std::shared_ptr<const Blocks::BlockPieceThemeSettings> value) {
        theme = std::move(value);
    }

private:

    std::shared_ptr<PlovetList> plovetsInLevel = std::make_shared<PlovetList>();
    AreaBorders stagingAreaBorders;
    engine::Handle<engine::Transform> pagesRoot;
    engine::Handle<engine::Transform> plovetCellZone;
    std::vector<engine::Vector3> plovetPagePositions;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging
