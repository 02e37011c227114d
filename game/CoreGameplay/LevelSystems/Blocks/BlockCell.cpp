// A staging cell.
#include "game/CoreGameplay/LevelSystems/Blocks/BlockCell.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/CoreGameplay/LevelSystems/Blocks/TetrominoBlock.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

// Ties a piece to its staging cell and sizes the area that answers a touch. The link to the piece
// is kept when the piece is lifted and only the flag changes, so sending it back needs no new
// binding.
void BlockCell::Initialize(TetrominoBlock& block, engine::Vector3 cellCenter, float cellWidth,
                           float cellHeight) {
    blockBelongingToCell_ = &block;
    block.InitializeCell(*this);
    isBlockInCell_ = true;
    width_ = cellWidth;
    height_ = cellHeight;
    // The pointer's circle cast finds the cell, so touching anywhere in it picks its piece.
    auto* collider = GetComponent<engine::BoxCollider2D>();
    // An existing collider is reused, so a cell that already has one is resized rather than given
    // a second.
    if (collider == nullptr) {
        collider = &gameObject().AddComponent<engine::BoxCollider2D>();
    }
    collider->SetSize({cellWidth, cellHeight});
    collider->SetIsTrigger(true);
    transform().SetPosition(cellCenter);
}

TetrominoBlock* BlockCell::TryRetrieveBlock() {
    return isBlockInCell_ ? blockBelongingToCell_.Get() : nullptr;
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
