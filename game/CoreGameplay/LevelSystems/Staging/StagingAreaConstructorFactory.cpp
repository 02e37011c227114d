// The three staging layouts as constructors, and the building of a plan's objects.
#include "game/CoreGameplay/LevelSystems/Staging/StagingAreaConstructorFactory.h"

#include <fmt/format.h>

#include <string>

#include "commons/Exceptions/ArgumentException.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockCell.h"
#include "game/CoreGameplay/LevelSystems/Blocks/ResourceLoader.h"
#include "game/CoreGameplay/LevelSystems/Staging/AdaptiveWidthStagingConstructor.h"
#include "game/CoreGameplay/LevelSystems/Staging/ConstantWidthStagingConstructor.h"
#include "game/CoreGameplay/LevelSystems/Staging/SquareCellStagingConstructor.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging {

namespace {

using Plovets = std::vector<engine::Handle<Blocks::Plovet>>;
using PlanFunction = StagingPlan (*)(const std::vector<PieceSize>& pieces,
                                     const Data::PlovetSpawnAreaSettings& settings,
                                     const AreaBorders& borders, engine::Vector2 limits);

// The layouts differ only in how they plan; building the plan's objects is shared.
class PlannedLayout final : public IStagingAreaConstructor {
public:
    // Turns a tile type into a staging layout, and a layout's plan into scene objects. Get wraps
    // the plan function of a type in a PlannedLayout, whose Build measures the pieces, runs the
    // function and passes the plan to Apply. Plan runs the same function but stops before any
    // object exists. Both choose through PlanOf, so a type cannot be counted by one layout and
    // built by another. A plan refers to pieces by list index, so the list measured and the list
    // applied must have the same order.
    explicit PlannedLayout(PlanFunction plan) : plan_(plan) {}

    std::vector<engine::Vector3> Build(const Plovets& plovets,
                                       const Data::PlovetSpawnAreaSettings& settings,
                                       const AreaBorders& borders, engine::Transform& cellZone,
                                       engine::Transform& pagesRoot, float gridCellLength,
                                       engine::Vector2 limits) override {
        StagingPlan plan =
            plan_(StagingAreaConstructorFactory::SizesOf(plovets), settings, borders, limits);
        StagingAreaConstructorFactory::Apply(plan, plovets, settings, cellZone, pagesRoot,
                                             gridCellLength);
        return plan.pagePositions;
    }

private:
    PlanFunction plan_;
};

// Drops the cell size limits, which the square layout does not take, so that it fits PlanFunction
// like the other two layouts.
StagingPlan PlanSquareCells(const std::vector<PieceSize>& pieces,
                            const Data::PlovetSpawnAreaSettings& settings,
                            const AreaBorders& borders, engine::Vector2) {
    return SquareCellStagingConstructor::Plan(pieces, settings, borders);
}

PlanFunction PlanOf(Data::StagingTileType type) {
    switch (type) {
        case Data::StagingTileType::Square:
            return &PlanSquareCells;
        case Data::StagingTileType::ElasticWidth:
            return &AdaptiveWidthStagingConstructor::Plan;
        case Data::StagingTileType::ConstantWidth:
            return &ConstantWidthStagingConstructor::Plan;
    }
    // Reached only by a value outside the enum; Get and Plan both test for the null. With no
    // default case, a compiler can warn when a new enumerator is not handled.
    return nullptr;
}

}  // namespace

std::unique_ptr<IStagingAreaConstructor> StagingAreaConstructorFactory::Get(
    Data::StagingTileType type) {
    if (PlanFunction plan = PlanOf(type)) {
        return std::make_unique<PlannedLayout>(plan);
    }
    throw Commons::ArgumentOutOfRangeException(
        "[StagingAreaConstructorFactory] unknown staging tile type " +
            std::to_string(static_cast<int>(type)),
        "stagingTileType");
}

StagingPlan StagingAreaConstructorFactory::Plan(Data::StagingTileType type,
                                                const std::vector<PieceSize>& pieces,
                                                const Data::PlovetSpawnAreaSettings& settings,
                                                const AreaBorders& borders,
                                                engine::Vector2 gridCellSizeLimits) {
    PlanFunction plan = PlanOf(type);
    // Get meets the same null and throws, so the call below never runs through a null pointer and
    // the error text is kept in one place.
    if (plan == nullptr) {
        (void)Get(type);  // throws naming the tile type
    }
    return plan(pieces, settings, borders, gridCellSizeLimits);
}

// Measures level data directly, so a plan can be computed before any piece has been created.
std::vector<PieceSize> StagingAreaConstructorFactory::SizesOf(
    const std::vector<Data::BlockData>& blocks) {
    std::vector<PieceSize> sizes;
    sizes.reserve(blocks.size());
    for (const auto& block : blocks) {
        sizes.push_back({block.Width(), block.Height()});
    }
    return sizes;
}

// Entry i belongs to piece i, which is what lets a placement's pieceIndex point back into this
// list. Each handle must refer to a live piece.
std::vector<PieceSize> StagingAreaConstructorFactory::SizesOf(const Plovets& plovets) {
    std::vector<PieceSize> sizes;
    sizes.reserve(plovets.size());
    for (const auto& plovet : plovets)
        sizes.push_back({plovet->Width(), plovet->Height()});
    return sizes;
}

// Pages come first because each placement looks up its page by number. Every placement.page must
// be below the number of page centres and every pieceIndex below the number of pieces. The plan's
// pagePositions are not used here; Build returns them to its caller.
void StagingAreaConstructorFactory::Apply(const StagingPlan& plan, const Plovets& plovets,
                                          const Data::PlovetSpawnAreaSettings& settings,
                                          engine::Transform& cellZone, engine::Transform& pagesRoot,
                                          float gridCellLength) {
    std::vector<engine::Transform*> pages;
    for (std::size_t p = 0; p < plan.pageCenters.size(); ++p) {
        engine::GameObject& page =
            engine::GameObject::Create(fmt::format("Page {}", p), &pagesRoot);
        page.transform().SetPosition(plan.pageCenters[p]);
        pages.push_back(&page.transform());
    }
    for (const StagingPlacement& placement : plan.placements) {
        Blocks::Plovet& plovet = *plovets[static_cast<std::size_t>(placement.pieceIndex)];
        // The cell prefab must carry a BlockCell, since the component is used straight away.
        engine::GameObject& cellObject =
            engine::Resources::Instantiate(Blocks::ResourceLoader::PlovetCell, &cellZone);
        cellObject.SetName(placement.cellName);
        auto* cell = cellObject.GetComponent<Blocks::BlockCell>();
        cell->Initialize(plovet, placement.center, placement.cellWidth, placement.cellHeight);
        // The cell above takes cellHeight while the piece takes spawnHeight. The square layout
        // sets both to the same value, but a packing layout may give the piece its row's height
        // instead.
        plovet.Spawn(placement.center, placement.cellWidth, placement.spawnHeight, gridCellLength,
                     plan.stagingSize, *pages[static_cast<std::size_t>(placement.page)],
                     settings.blockCellToGridCellSizeModifier);
    }
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging
