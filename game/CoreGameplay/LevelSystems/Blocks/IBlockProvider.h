// Something under the pointer that may hand out a piece to drag.
#pragma once

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

class TetrominoBlock;

class IBlockProvider {
public:
    virtual ~IBlockProvider() = default;
    // The piece to pick up, or null.
    [[nodiscard]] virtual TetrominoBlock* TryRetrieveBlock() = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
