// The game's piece: builds its squares from the "BlockPiece" template and, when the
// player lifts it, clears its word feedback, grows to grid size and announces the lift.
#pragma once

#include "game/CoreGameplay/LevelSystems/Blocks/TetrominoBlock.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

class Plovet final : public TetrominoBlock {
public:
    void HandleBlockPickedUp(bool isBooster) override;
    // The block-placer booster lifts the piece before placing it.
    void BlockPlacerBoosterUsed() { HandleBlockPickedUp(true); }

protected:
    void SpawnGridElement(int x, int y, Data::GridElement element) override;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
