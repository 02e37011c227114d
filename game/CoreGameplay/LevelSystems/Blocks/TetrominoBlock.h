// A draggable piece: a box of letter and obstacle squares that moves between its staging
// cell, the player's hand and the grid.
//
// Moves and scale changes are tweens (each new one replaces the running one); a move of no
// duration, such as a restored placement, is applied at once.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPieceThemeSettings.h"
#include "game/CoreGameplay/LevelSystems/Blocks/IPlovet.h"
#include "game/CoreGameplay/LevelSystems/Blocks/PlovetSettings.h"
#include "game/CoreGameplay/LevelSystems/ICoreEffects.h"
#include "game/CoreGameplay/LevelSystems/Validation/ElementGrid.h"
#include "game/Data/BlockData.h"
#include "game/Data/GridIndex.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

class BlockCell;
class BlockPiece;

class TetrominoBlock : public engine::Component, public IPlovet {
public:
    using ImmovableSelectedCallback = std::function<void(TetrominoBlock&)>;

    static constexpr float NOT_PICKUP_DOWNSCALE_P = 0.95f;
    static constexpr float PICKUP_DOWNSCALE_P = 0.9f;
    static constexpr const char* PlovetLayerName = "Plovet";
    static constexpr const char* PickedUpPlovetLayerName = "PickedUpPlovet";

    // Throws std::invalid_argument naming "data" when the piece has no rows.
    void Initialize(const PlovetSettings& settings, const Data::BlockData& data,
                    ImmovableSelectedCallback onImmovableSelected,
                    std::shared_ptr<const BlockPieceThemeSettings> theme = nullptr,
                    std::shared_ptr<ICoreEffects> effects = nullptr);
    void InitializeCell(BlockCell& cell);

    // Lays the piece out in its staging cell: as large as fits, at most stagingSize per
    // square, and remembers the scales for staged and held.
    void Spawn(engine::Vector3 cellCenter, float cellWidth, float cellHeight, float gridCellLength,
               float stagingSize, engine::Transform& parent, float blockCellToGridCellSizeModifier);

    virtual void HandleBlockPickedUp(bool isBooster);
    void PlacePlovetOnGridPosition(engine::Transform& gridRoot, engine::Vector3 worldPosition,
                                   Data::GridIndex placedIndex, int gridHeight, bool isBooster,
                                   bool isPersistence);
    float GetMoveTweenTime(bool isBooster, bool isPersistence) const;
    void ReturnToSpawnPos(bool isForced);

    TetrominoBlock* OnBlockPieceSelected(BlockPiece& piece) override;
    void ValidWordIsSet() override;
    bool IsInCorrectPlace() const override;
    bool IsSelectable() const override { return isSelectable_; }

    void MakeBlockPiecesImmovable();
    // Out of play (its phase is won): no longer picked, and a touch on it reports nothing.
    void EndPlay() {
        isSelectable_ = false;
        onImmovableIsSelectedCallback_ = nullptr;
    }
    void ToggleTrail(bool on);
    void UpdateBlockPieceLayer(int layer);
    void UpdateBlockPiecesOrderInLayer(int base);
    void SetPiecesHeld(bool held);
    void ResetBlockPieces();
    void CleanUp();
    engine::Vector3 CalculateBlockPieceLocalPos(int x, int y) const;

    int Width() const { return gridElements_.Width(); }
    int Height() const { return gridElements_.Height(); }
    const std::vector<Data::GridIndex>& CorrectPositions() const { return data_.correctPositions; }
    const Validation::ElementGrid& GridElements() const { return gridElements_; }
    // The square at [x, y] of the box; null where the box has a gap.
    BlockPiece* BlockPieceAt(int x, int y) const;
    float DragHeight() const { return settings_.dragDepth; }
    float BlockHorizontalLength() const {
        return settings_.blockPieceHorizontalSpacing * static_cast<float>(Width());
    }
    float BlockPieceHorizontalSpacing() const { return settings_.blockPieceHorizontalSpacing; }
    Data::GridIndex PlacedIndex() const { return placedIndex_; }
    // The last move's duration in seconds (0 for a restored placement).
    float LastMoveDuration() const { return lastMoveDuration_; }
    engine::Vector3 PickedUpScale() const { return pickedUpScaleVector_; }
    engine::Vector3 NotPickedUpScale() const { return notPickedUpScaleVector_; }
    engine::Vector3 StagingLocalPosition() const { return localPos_; }

protected:
    void OnDestroy() override;
    void ScaleTo(engine::Vector3 scale, float duration);
    virtual void SpawnGridElement(int x, int y, Data::GridElement element);
    void SetBlockPiece(int x, int y, BlockPiece& piece);
    const PlovetSettings& Settings() const { return settings_; }
    const std::shared_ptr<const BlockPieceThemeSettings>& Theme() const { return theme_; }
    const std::shared_ptr<ICoreEffects>& Effects() const { return effects_; }

private:
    void PopulateGrid();
    void SpawnPlovetGrid();
    void MoveTo(engine::Vector3 worldPosition, float duration);
    void MoveLocalTo(engine::Vector3 localPosition, float duration);

    PlovetSettings settings_;
    Data::BlockData data_;
    std::shared_ptr<const BlockPieceThemeSettings> theme_;
    std::shared_ptr<ICoreEffects> effects_ = ICoreEffects::None();
    engine::Handle<BlockCell> myCell_;
    Validation::ElementGrid gridElements_;
    std::vector<engine::Handle<BlockPiece>> blockPieces_;
    engine::Vector3 localPos_;
    engine::Handle<engine::Transform> parent_;
    engine::Vector3 localMidPoint_;
    engine::Vector3 pickedUpScaleVector_ = engine::Vector3::one();
    engine::Vector3 notPickedUpScaleVector_ = engine::Vector3::one();
    Data::GridIndex placedIndex_{-1, -1};
    ImmovableSelectedCallback onImmovableIsSelectedCallback_;
    bool isSelectable_ = false;
    float lastMoveDuration_ = 0.0f;
    engine::Tween moveTweener_;
    engine::Tween scaleTweener_;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
