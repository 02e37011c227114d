// What a piece tells the staging cell that holds it.
#pragma once

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

class IBlockCell {
public:
    virtual ~IBlockCell() = default;
    virtual void BlockPickedUp() = 0;
    virtual void BlockSentToSpawnCell() = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
