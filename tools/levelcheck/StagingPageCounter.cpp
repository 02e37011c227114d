// Staging page counts by the game's own staging plan.
#include "tools/levelcheck/StagingPageCounter.h"

#include "engine/serialization/JsonSettingsReader.h"
#include "game/CoreGameplay/LevelSystems/Staging/PlovetController.h"
#include "game/CoreGameplay/LevelSystems/Staging/StagingAreaConstructorFactory.h"
#include "game/CoreGameplay/Systems/GameplayAreaSystem.h"
#include "game/Level/LevelScene.h"

namespace plovets::tools {

namespace {
using korvel::Plovets::CoreGameplay::LevelSystems::Staging::PlovetController;
using korvel::Plovets::CoreGameplay::LevelSystems::Staging::StagingAreaConstructorFactory;
using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelManagerParameters;
}  // namespace

StagingLayout StagingPageCounter::ReadShippedLayout(const std::filesystem::path& assetsFolder) {
    // The settings come from the file on each call, so a changed file counts without rebuilding
    // the tool.
    const auto parameters = engine::JsonSettingsReader::ReadFile<LevelManagerParameters>(
        assetsFolder / "Settings" / "LevelManagerParameters.json");
    return LayoutOf(*parameters);
}

StagingLayout StagingPageCounter::LayoutOf(const LevelManagerParameters& parameters) {
    // The level camera's view of the portrait window the game opens.
    const float size = korvel::Plovets::Level::LevelScene::CameraSize;
    // The camera size is half the view's height, as the borders below run from -size to size. The
    // half width follows from 9:16: a size of 8 would give 4.5, a view 9 wide and 16 high.
    const float halfWidth = size * 9.0f / 16.0f;
    korvel::Plovets::CoreGameplay::Systems::GameplayAreaSystem area;
    // The order is left, right, top, bottom, with y pointing up. The area needs this view before
    // it is asked for the borders below.
    area.Initialize({-halfWidth, halfWidth, size, -size});
    const auto& stage = parameters.stageControllerSettings;
    // The values fill StagingLayout by position, so their order must follow its fields: settings,
    // borders, then the cell limits as (minimum, maximum).
    return {stage.plovetControllerSettings.pvSpawnAreaSettings,
            area.GetGameplayAreaBorders(parameters.stagingDeveloperSettings.Offsets()),
            {stage.gridControllerLevelSettings.minCellLength,
             stage.gridControllerLevelSettings.maxCellLength}};
}

int StagingPageCounter::CountPages(const std::vector<korvel::Plovets::Data::BlockData>& pieces,
                                   const StagingLayout& layout) {
    // The tile type is taken from the same settings that are passed whole, so replacing
    // layout.settings changes both together.
    const auto plan = StagingAreaConstructorFactory::Plan(
        layout.settings.stagingTileType, StagingAreaConstructorFactory::SizesOf(pieces),
        layout.settings, layout.borders, layout.gridCellSizeLimits);
    // The plan holds one position per page, so their number is the page count.
    return static_cast<int>(plan.pagePositions.size());
}

int StagingPageCounter::CountPages(const korvel::Plovets::Data::PhaseDatum& phase,
                                   const StagingLayout& layout) {
    // Work on a copy, as the caller's layout serves other phases as well. Only the settings can
    // differ by phase; the borders and cell limits stay as they were.
    StagingLayout chosen = layout;
    chosen.settings = PlovetController::SpawnAreaSettingsFor(phase, layout.settings);
    return CountPages(phase.blockDataArray, chosen);
}

}  // namespace plovets::tools
