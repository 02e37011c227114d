// What a square asks of the piece it belongs to.
#pragma once

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

class BlockPiece;
class TetrominoBlock;

class IPlovet {
public:
    virtual ~IPlovet() = default;
    // The piece to drag when one of its squares is touched, or null for an immovable one.
    virtual TetrominoBlock* OnBlockPieceSelected(BlockPiece& piece) = 0;
    // One of its squares became part of a required word.
    virtual void ValidWordIsSet() = 0;
    virtual bool IsInCorrectPlace() const = 0;
    virtual bool IsSelectable() const = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
