// The staging layout for a tile type, and the objects that carry out a layout's plan.
#pragma once

#include <memory>
#include <vector>

#include "game/CoreGameplay/LevelSystems/Staging/IStagingAreaConstructor.h"
#include "game/CoreGameplay/LevelSystems/Staging/StagingPlan.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging {

class StagingAreaConstructorFactory {
public:
    StagingAreaConstructorFactory() = delete;

    // Throws ArgumentOutOfRangeException naming stagingTileType for a value outside the enum.
    static std::unique_ptr<IStagingAreaConstructor> Get(Data::StagingTileType type);

    // The sizes of the pieces, in list order.
    static std::vector<PieceSize> SizesOf(
        const std::vector<engine::Handle<Blocks::Plovet>>& plovets);
    // Creates the page objects under pagesRoot and one staging cell per piece under the cell
    // zone, and lays each piece into its cell.
    static void Apply(const StagingPlan& plan,
                      const std::vector<engine::Handle<Blocks::Plovet>>& plovets,
                      const Data::PlovetSpawnAreaSettings& settings,
                      engine::Transform& plovetCellZoneRoot, engine::Transform& pagesRoot,
                      float gridCellLength);
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging
