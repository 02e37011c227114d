// The staging layout for a tile type, and the objects that carry out a layout's plan.
#pragma once

#include <memory>
#include <vector>

#include "game/CoreGameplay/LevelSystems/Staging/IStagingAreaConstructor.h"
#include "game/CoreGameplay/LevelSystems/Staging/StagingPlan.h"
#include "game/Data/BlockData.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging {

class StagingAreaConstructorFactory {
public:
    StagingAreaConstructorFactory() = delete;

    // Throws ArgumentOutOfRangeException naming stagingTileType for a value outside the enum.
    static std::unique_ptr<IStagingAreaConstructor> Get(Data::StagingTileType type);

    // The plan of the layout for `type`, from piece sizes alone (what the level checker
    // counts pages with). Throws as Get does.
    static StagingPlan Plan(Data::StagingTileType type, const std::vector<PieceSize>& pieces,
                            const Data::PlovetSpawnAreaSettings& settings,
                            const AreaBorders& borders, engine::Vector2 gridCellSizeLimits);
    // The sizes of the pieces, in list order.
    static std::vector<PieceSize> SizesOf(
        const std::vector<engine::Handle<Blocks::Plovet>>& plovets);
    static std::vector<PieceSize> SizesOf(const std::vector<Data::BlockData>& blocks);
    // Creates the page objects under pagesRoot and one staging cell per piece under the cell
    // zone, and lays each piece into its cell.
    static void Apply(const StagingPlan& plan,
                      const std::vector<engine::Handle<Blocks::Plovet>>& plovets,
                      const Data::PlovetSpawnAreaSettings& settings,
                      engine::Transform& plovetCellZoneRoot, engine::Transform& pagesRoot,
                      float gridCellLength);
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging
