// The scene object under which every pooled object of the game lives; it lists the pools
// for inspection.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/Infrastructure/Pools/IPoolManager.h"

namespace korvel::Plovets::Infrastructure {

class LevelPoolView final : public engine::Component {
public:
    [[nodiscard]] engine::Transform& Xform() const { return transform(); }

    std::vector<std::shared_ptr<IPoolManager>> pools;
};

}  // namespace korvel::Plovets::Infrastructure
