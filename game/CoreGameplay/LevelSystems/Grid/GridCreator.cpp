// Building the drawn grid of a phase.
#include "game/CoreGameplay/LevelSystems/Grid/GridCreator.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"
#include "game/CoreGameplay/LevelSystems/Blocks/ResourceLoader.h"
#include "game/CoreGameplay/LevelSystems/Grid/CurrentGridState.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridCell.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridParameters.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridSettings.h"
#include "game/CoreGameplay/LevelSystems/KeysAndLocks/GridKeyAndLockController.h"
#include "game/Data/EnumConversionUtility.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

using Data::EnumConversionUtility;

namespace {
// Builds the grid's scene objects under a new root. PopulateGrid creates the root, has
// CalculateGridPosition fix the cell length and offset, then spawns the cells one by one from the
// state's elements and the key controller's locks. The order matters, because spawning reads the
// cell length that the sizing step stores in the shared parameters. Spawned cells and fixed
// squares are handed to the grid state, through which they are found later.
std::string IndexText(int x, int y) {
    return fmt::format("({},{})", x, y);
}
}  // namespace

GridCreator::GridCreator(CurrentGridState& state, GridParameters& parameters,
                         const GridSettings& settings,
                         const KeysAndLocks::GridKeyAndLockController& keys,
                         const GridVisuals& visuals, engine::GameObject& phaseRoot,
                         AreaBorders borders, std::shared_ptr<ICoreEffects> effects)
    : effects_(ICoreEffects::OrNone(std::move(effects))),
      state_(&state),
      parameters_(&parameters),
      settings_(&settings),
      keys_(&keys),
      visuals_(&visuals),
      phaseRoot_(&phaseRoot),
      borders_(borders) {}

// Meant to run once per creator: a second call would make another root and assign new cells over
// the first ones.
void GridCreator::PopulateGrid() {
    auto& root = engine::GameObject::Create("Grid", &phaseRoot_->transform());
    root.transform().SetLocalPosition(engine::Vector3::zero());
    gridRoot_ = &root;
    // Needs gridRoot_ to be set, since it moves that root and stores it in the parameters.
    CalculateGridPosition();
    for (int y = 0; y < parameters_->Height; ++y) {
        for (int x = 0; x < parameters_->Width; ++x) {
            SpawnGridElement(x, y, state_->GridElements().At(x, y), keys_->GetCellLockType(x, y));
        }
    }
}

// The tighter direction decides the length. An area 6 wide and 8 high with 4 by 4 cells gives
// min(1.5, 2) = 1.5, cut to the default maximum of 1.2. A grid raised to the minimum length can
// reach past the borders.
void GridCreator::CalculateGridPosition() {
    const float width = static_cast<float>(parameters_->Width);
    const float height = static_cast<float>(parameters_->Height);
    float length = std::min((borders_.rightPos - borders_.leftPos) / width,
                            (borders_.topPos - borders_.bottomPos) / height);
    if (length < settings_->minCellLength) {
        length = settings_->minCellLength;
    } else if (length > settings_->maxCellLength) {
        length = settings_->maxCellLength;
    }
    // The root sits at the middle of cell (0,0), half of width - 1 steps from the centre. With
    // length 1.2, 4 columns and an area centred on 0, x0 is -1.8 and the columns fall at -1.8,
    // -0.6, 0.6 and 1.8.
    const float x0 = (borders_.leftPos + borders_.rightPos) / 2.0f - length * (width - 1.0f) / 2.0f;
    const float y0 =
        (borders_.topPos + borders_.bottomPos) / 2.0f - length * (height - 1.0f) / 2.0f;
    // Translate adds to the current position, so this relies on PopulateGrid having put the root
    // at zero.
    gridRoot_->transform().Translate({x0, y0, 0.0f});
    parameters_->SetPhysicalGridParameters(length, *gridRoot_);
}

void GridCreator::SpawnGridElement(int x, int y, Data::GridElement element,
                                   Data::LockType lockType) {
    // A Void position gets no object at all, so the state has no cell assigned there.
    if (element == Data::GridElement::Void) {
        return;
    }
    const float length = parameters_->CellLength;
    const engine::Vector3 local{length * static_cast<float>(x), length * static_cast<float>(y),
                                settings_->gridZPos};
    auto& root = gridRoot_->transform();

    auto& cellObject = engine::Resources::Instantiate(Blocks::ResourceLoader::GridCell, &root);
    cellObject.SetName("GridCell " + IndexText(x, y));
    cellObject.transform().SetLocalPosition(local);
    // Cells stand one length apart but are scaled by nine tenths of it, for example 1.08 for a
    // length of 1.2. The square below uses the same factor to match its cell.
    cellObject.transform().SetLocalScale(cellObject.transform().localScale() * (0.9f * length));
    auto* cell = cellObject.GetComponent<GridCell>();
    cell->Setup(visuals_->cellSettings);
    state_->AssignCell(x, y, *cell);
    cell->SetLockType(lockType);

    const auto type = EnumConversionUtility::TryGetBlockPieceTypeFromGridElement(element);
    // Elements that name no block piece type, such as a free cell, end here with just the cell.
    if (!type.has_value()) {
        return;
    }
    auto& pieceObject = engine::Resources::Instantiate(Blocks::ResourceLoader::BlockPiece, &root);
    pieceObject.transform().SetLocalScale(pieceObject.transform().localScale() * (0.9f * length));
    pieceObject.SetName("BlockPiece " + IndexText(x, y));
    auto* piece = pieceObject.GetComponent<Blocks::BlockPiece>();
    // The depth offset is added to the cell's own position, so the square keeps its distance from
    // the cell whatever gridZPos is. Height - y runs from Height in row 0 down to 1 in the last
    // row.
    piece->Initialize(*type, EnumConversionUtility::TryGetLetterFromGridElement(element),
                      local + engine::Vector3{0.0f, 0.0f, settings_->blockPieceDepthOffset},
                      parameters_->Height - y, true, nullptr, visuals_->blockTheme, effects_);
    state_->AssignPiece(x, y, *piece);
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
