// A staging cell: holds one piece until the player lifts it, and takes it back on return.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/CoreGameplay/LevelSystems/Blocks/IBlockCell.h"
#include "game/CoreGameplay/LevelSystems/Blocks/IBlockProvider.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

class BlockCell final : public engine::Component, public IBlockProvider, public IBlockCell {
public:
    // Binds the piece to this cell and moves the cell to cellCenter; the cell's touch area is
    // cellWidth by cellHeight.
    void Initialize(TetrominoBlock& block, engine::Vector3 cellCenter, float cellWidth,
                    float cellHeight);

    void BlockPickedUp() override { isBlockInCell_ = false; }
    void BlockSentToSpawnCell() override { isBlockInCell_ = true; }
    // The piece while it sits in the cell; an empty cell hands out nothing.
    [[nodiscard]] TetrominoBlock* TryRetrieveBlock() override;

    bool IsBlockInCell() const { return isBlockInCell_; }
    float Width() const { return width_; }
    float Height() const { return height_; }

private:
    engine::Handle<TetrominoBlock> blockBelongingToCell_;
    bool isBlockInCell_ = false;
    float width_ = 0.0f;
    float height_ = 0.0f;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
