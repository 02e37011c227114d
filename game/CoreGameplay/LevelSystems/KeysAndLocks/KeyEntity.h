// A drawn key: tinted with its lock colour, it flies over the cells of that colour and
// unlocks each as it arrives, then disappears.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "game/Data/LockType.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {
class GridCell;
}

namespace korvel::Plovets::CoreGameplay::LevelSystems::KeysAndLocks {

class KeyEntity final : public engine::Component {
public:
    void SetKeyType(Data::LockType type);
    // Flies to each cell in order at `speed`, unlocking it on arrival; deactivates the key at
    // the end. With no cells the key vanishes at once.
    void StartToUnlockCells(std::vector<engine::Handle<Grid::GridCell>> cells);

    engine::Color SpriteColor() const { return color_; }
    bool IsFlying() const { return flying_; }

    // World units per second.
    float speed = 5.0f;

protected:
    void Update() override;

private:
    void Finish();

    engine::Color color_ = engine::Color::white();
    std::vector<engine::Handle<Grid::GridCell>> route_;
    std::size_t next_ = 0;
    bool flying_ = false;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::KeysAndLocks
