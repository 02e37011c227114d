// A staging cell.
#include "game/CoreGameplay/LevelSystems/Blocks/BlockCell.h"

#include "engine/core/GameObject.h"
#include "game/CoreGameplay/LevelSystems/Blocks/TetrominoBlock.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

void BlockCell::Initialize(TetrominoBlock& block, engine::Vector3 cellCenter, float cellWidth,
                           float cellHeight) {
    blockBelongingToCell_ = &block;
    block.InitializeCell(*this);
    isBlockInCell_ = true;
    width_ = cellWidth;
    height_ = cellHeight;
    transform().SetPosition(cellCenter);
}

TetrominoBlock* BlockCell::TryRetrieveBlock() {
    return isBlockInCell_ ? blockBelongingToCell_.Get() : nullptr;
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
