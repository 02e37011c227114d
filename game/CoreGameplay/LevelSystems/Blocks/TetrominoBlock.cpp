// The piece: its squares, staging layout, pick-up, placement and return.
#include "game/CoreGameplay/LevelSystems/Blocks/TetrominoBlock.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockCell.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

namespace {
// The layer table may not name the piece layers; then pieces stay on their layer.
int LayerOf(const char* name) {
    return engine::LayerMask::NameToLayer(name);
}
}  // namespace

// Bad data is refused before any member changes, so a throw leaves the piece as it was. The order
// below matters: PopulateGrid reads data_, and SpawnPlovetGrid needs the element grid as well as
// the settings, theme and effects that SpawnGridElement hands on to the squares. Call this before
// Spawn, which divides by the width and height.
void TetrominoBlock::Initialize(const PlovetSettings& settings, const Data::BlockData& data,
                                ImmovableSelectedCallback onImmovableSelected,
                                std::shared_ptr<const BlockPieceThemeSettings> theme,
                                std::shared_ptr<ICoreEffects> effects) {
    if (data.rowDataArray.empty() || data.Width() == 0) {
        throw std::invalid_argument(
            "[Plovet] data: Row data array for block was not initialized properly!");
    }
    settings_ = settings;
    data_ = data;
    theme_ = std::move(theme);
    effects_ = ICoreEffects::OrNone(std::move(effects));
    onImmovableIsSelectedCallback_ = std::move(onImmovableSelected);
    isSelectable_ = true;
    PopulateGrid();
    SpawnPlovetGrid();
}

void TetrominoBlock::InitializeCell(BlockCell& cell) {
    myCell_ = &cell;
}

void TetrominoBlock::PopulateGrid() {
    gridElements_ = Validation::ElementGrid::FromBlockData(data_);
}

void TetrominoBlock::SpawnPlovetGrid() {
    // All slots start as null and are sized before the loop, because SpawnGridElement fills them
    // through SetBlockPiece. Positions without a square stay null, so every loop over the pieces
    // tests for it.
    blockPieces_.assign(static_cast<std::size_t>(Width() * Height()), nullptr);
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            SpawnGridElement(x, y, gridElements_.At(x, y));
        }
    }
}

// The base piece creates no squares; a subclass overrides this and reports each one through
// SetBlockPiece.
void TetrominoBlock::SpawnGridElement(int, int, Data::GridElement) {}

void TetrominoBlock::SetBlockPiece(int x, int y, BlockPiece& piece) {
    // Row by row: in a piece 3 wide, (2, 1) is slot 1 * 3 + 2 = 5. There is no range check here,
    // unlike in BlockPieceAt.
    blockPieces_[static_cast<std::size_t>(y * Width() + x)] = &piece;
}

BlockPiece* TetrominoBlock::BlockPieceAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return nullptr;
    }
    return blockPieces_[static_cast<std::size_t>(y * Width() + x)].Get();
}

// Works out the two scales and the resting place that later calls reuse: ScaleTo with the
// picked-up scale on a lift or a booster placement, and localPos_ with the smaller scale on a
// return.
void TetrominoBlock::Spawn(engine::Vector3 cellCenter, float cellWidth, float cellHeight,
                           float gridCellLength, float stagingSize, engine::Transform& parent,
                           float blockCellToGridCellSizeModifier) {
    parent_ = &parent;
    transform().SetParent(&parent, true);
    const float width = static_cast<float>(Width());
    const float height = static_cast<float>(Height());
    // The size of one square is the tightest of three limits. For a 3 by 2 piece in a 2 by 2 cell
    // with stagingSize 0.5, these are 2 / 2 = 1, 2 / 3 = 0.67 and 0.5, so 0.5 wins and is then
    // multiplied by the downscale factor.
    const float s = stagingSize < 0.0f
                        ? NOT_PICKUP_DOWNSCALE_P * stagingSize
                        : std::min({cellHeight / height, cellWidth / width, stagingSize}) *
                              NOT_PICKUP_DOWNSCALE_P;
    notPickedUpScaleVector_ = engine::Vector3::one() * (s * blockCellToGridCellSizeModifier);
    pickedUpScaleVector_ = engine::Vector3::one() * (gridCellLength * PICKUP_DOWNSCALE_P);
    transform().SetLocalScale(notPickedUpScaleVector_);
    // The piece's origin is the centre of square (0, 0), so the middle lies (width - 1) / 2
    // squares to the right. With s = 0.3 and a 3 by 2 piece this gives x = 0.3 and y = 0.3 - 0.1 =
    // 0.2.
    localMidPoint_ = {s * (width - 1.0f) * 0.5f, s * height * 0.5f - s / 3.0f, 0.0f};
    // Kept in the parent's space, so a return finds the right spot even if the parent has moved
    // since.
    localPos_ = parent.InverseTransformPoint(cellCenter - localMidPoint_);
    transform().SetLocalPosition(localPos_);
}

void TetrominoBlock::MoveTo(engine::Vector3 worldPosition, float duration) {
    // Moves in world and local space share one tween slot; without the kill, two tweens would
    // write the same position.
    moveTweener_.Kill();
    if (duration <= 0.0f) {
        transform().SetPosition(worldPosition);
        ToggleTrail(false);
        return;
    }
    moveTweener_ = engine::Tweens::Move(transform(), worldPosition, duration)
                       .SetTarget(engine::Handle<TetrominoBlock>(this))
                       .OnComplete([handle = engine::Handle<TetrominoBlock>(this)] {
                           // The callback holds a handle instead of a bare pointer and does
                           // nothing if the piece is gone.
                           if (TetrominoBlock* block = handle.Get()) {
                               block->ToggleTrail(false);
                           }
                       });
}

void TetrominoBlock::MoveLocalTo(engine::Vector3 localPosition, float duration) {
    moveTweener_.Kill();
    if (duration <= 0.0f) {
        transform().SetLocalPosition(localPosition);
        return;
    }
    moveTweener_ = engine::Tweens::MoveLocal(transform(), localPosition, duration)
                       .SetEase(engine::Ease::Linear)
                       .SetTarget(engine::Handle<TetrominoBlock>(this));
}

void TetrominoBlock::ScaleTo(engine::Vector3 scale, float duration) {
    // Scaling has its own slot, so it can run alongside a move without ending it.
    scaleTweener_.Kill();
    if (duration <= 0.0f) {
        transform().SetLocalScale(scale);
        return;
    }
    scaleTweener_ = engine::Tweens::Scale(transform(), scale, duration)
                        .SetEase(engine::Ease::Linear)
                        .SetTarget(engine::Handle<TetrominoBlock>(this));
}

void TetrominoBlock::OnDestroy() {
    // Both tweens write to this object's transform, so they must not outlive it.
    moveTweener_.Kill();
    scaleTweener_.Kill();
}

void TetrominoBlock::HandleBlockPickedUp(bool) {
    // A lifted piece follows the pointer: a return still under way must not pull it back.
    moveTweener_.Kill();
    // The piece has no parent while held; PlacePlovetOnGridPosition or ReturnToSpawnPos gives it
    // one again.
    transform().SetParent(nullptr, true);
    if (BlockCell* cell = myCell_.Get()) {
        cell->BlockPickedUp();
    }
    UpdateBlockPieceLayer(LayerOf(PickedUpPlovetLayerName));
    // Row y of the held piece gets order 999 - y.
    UpdateBlockPiecesOrderInLayer(999);
    SetPiecesHeld(true);
}

// Serves three cases: a drop by hand, a booster placement and the restoring of a saved position.
// They differ in duration, scaling, locking and whether the staging cell is told here.
void TetrominoBlock::PlacePlovetOnGridPosition(engine::Transform& gridRoot,
                                               engine::Vector3 worldPosition,
                                               Data::GridIndex placedIndex, int gridHeight,
                                               bool isBooster, bool isPersistence) {
    transform().SetParent(&gridRoot, true);
    // IsInCorrectPlace compares this index with the solution positions, so it has to be current
    // before words are checked.
    placedIndex_ = placedIndex;
    lastMoveDuration_ = GetMoveTweenTime(isBooster, isPersistence);
    ToggleTrail(isBooster);
    UpdateBlockPieceLayer(LayerOf(PlovetLayerName));
    // Each square ends up with gridHeight minus its own grid row. In a grid 8 high with the piece
    // at y = 3, its row 0 gets 5 and its row 1 gets 4.
    UpdateBlockPiecesOrderInLayer(gridHeight - placedIndex.y);
    SetPiecesHeld(false);
    MoveTo(worldPosition, lastMoveDuration_);
    // A piece dropped by hand already began growing to grid size when it was lifted, so only the
    // other two cases scale here.
    if (isBooster || isPersistence) {
        ScaleTo(pickedUpScaleVector_, lastMoveDuration_);
    }
    if (isBooster && settings_.lockPlovetIfBoosterIsUsed) {
        MakeBlockPiecesImmovable();
    }
    if (isPersistence) {
        // A restored piece skips the lift that would normally tell the staging cell it is gone, so
        // the cell hears it here. The early return also leaves out the haptic.
        if (BlockCell* cell = myCell_.Get()) {
            cell->BlockPickedUp();
        }
        return;
    }
    effects_->RequestHaptic(Infrastructure::HapticFeedbackType::MediumImpact);
}

float TetrominoBlock::GetMoveTweenTime(bool isBooster, bool isPersistence) const {
    // Persistence is tested first and wins over the booster. Zero makes MoveTo and ScaleTo jump
    // straight to the target; with the default settings a booster takes 0.5 s and a hand drop 0.05
    // s.
    if (isPersistence) {
        return 0.0f;
    }
    return isBooster ? settings_.blockPlacementBoosterTweenTime : settings_.gridPlacementTweenTime;
}

void TetrominoBlock::ReturnToSpawnPos(bool isForced) {
    // The parent must be back before MoveLocalTo, because localPos_ is measured in its space.
    transform().SetParent(parent_.Get(), true);
    ToggleTrail(false);
    lastMoveDuration_ = settings_.spawnPosReturnTime;
    MoveLocalTo(localPos_, settings_.spawnPosReturnTime);
    ScaleTo(notPickedUpScaleVector_, settings_.spawnPosReturnTime);
    // A forced return also clears both words of each square and undoes the squares' immovable
    // state.
    if (isForced) {
        ResetBlockPieces();
    }
    if (BlockCell* cell = myCell_.Get()) {
        cell->BlockSentToSpawnCell();
    }
    UpdateBlockPieceLayer(LayerOf(PlovetLayerName));
    // Off the grid there is no grid row to count from, so the piece's own height is the base: a
    // piece 2 high gets orders 2 and 1.
    UpdateBlockPiecesOrderInLayer(Height());
    SetPiecesHeld(false);
    effects_->RaiseFx(Gameflow::GameFx::GameFxEvents::BlockReturned);
}

// A locked piece returns null, so there is nothing to drag, and the callback, if set, learns which
// piece was touched.
TetrominoBlock* TetrominoBlock::OnBlockPieceSelected(BlockPiece&) {
    if (isSelectable_) {
        return this;
    }
    if (onImmovableIsSelectedCallback_) {
        onImmovableIsSelectedCallback_(*this);
    }
    return nullptr;
}

void TetrominoBlock::ValidWordIsSet() {
    // Both conditions are needed: a required word can run through a piece that is not on one of
    // its solution positions, and that piece must stay movable.
    if (IsInCorrectPlace() && settings_.lockIfManualPlacedAndSolution) {
        MakeBlockPiecesImmovable();
    }
}

bool TetrominoBlock::IsInCorrectPlace() const {
    // A piece may have several solution positions and any one will do; with an empty list it is
    // never in the correct place.
    return std::find(data_.correctPositions.begin(), data_.correctPositions.end(), placedIndex_) !=
           data_.correctPositions.end();
}

void TetrominoBlock::MakeBlockPiecesImmovable() {
    // The piece's own flag is what OnBlockPieceSelected reads; the squares are told separately so
    // that their state matches.
    isSelectable_ = false;
    for (const auto& handle : blockPieces_) {
        if (BlockPiece* piece = handle.Get()) {
            piece->ToggleMovabilityAndSelectableState(true);
        }
    }
}

void TetrominoBlock::ToggleTrail(bool on) {
    for (const auto& handle : blockPieces_) {
        if (BlockPiece* piece = handle.Get()) {
            piece->ToggleTrail(on);
        }
    }
}

void TetrominoBlock::UpdateBlockPieceLayer(int layer) {
    for (const auto& handle : blockPieces_) {
        if (BlockPiece* piece = handle.Get()) {
            piece->UpdateLayer(layer);
        }
    }
}

void TetrominoBlock::SetPiecesHeld(bool held) {
    for (const auto& handle : blockPieces_) {
        if (BlockPiece* piece = handle.Get()) {
            piece->SetHeld(held);
        }
    }
}

void TetrominoBlock::UpdateBlockPiecesOrderInLayer(int base) {
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            if (BlockPiece* piece = BlockPieceAt(x, y)) {
                // Higher rows get lower orders, so within a piece row 0 is drawn on top.
                piece->UpdateLayerOrder(base - y);
            }
        }
    }
}

void TetrominoBlock::ResetBlockPieces() {
    for (const auto& handle : blockPieces_) {
        if (BlockPiece* piece = handle.Get()) {
            piece->ResetHorizontalWordThatBlockPieceIsPartOf();
            piece->ResetVerticalWordThatBlockPieceIsPartOf();
            piece->ToggleMovabilityAndSelectableState(false);
        }
    }
}

// Stops the piece's own tweens, then lets each square clean up after itself; the squares stay in
// their slots.
void TetrominoBlock::CleanUp() {
    moveTweener_.Kill();
    scaleTweener_.Kill();
    for (const auto& handle : blockPieces_) {
        if (BlockPiece* piece = handle.Get()) {
            piece->CleanUp();
        }
    }
}

engine::Vector3 TetrominoBlock::CalculateBlockPieceLocalPos(int x, int y) const {
    // Measured in the piece's own units, so the piece's scale applies on top. With the default
    // spacing of 1.1, square (2, 1) sits at (2.2, 1.1), which leaves a gap of 0.1 between squares
    // one unit wide.
    return {settings_.blockPieceHorizontalSpacing * static_cast<float>(x),
            settings_.blockPieceVerticalSpacing * static_cast<float>(y), 0.0f};
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
