// A staging layout: cuts the staging area into pages, rows and cells, gives each piece a
// staging cell and scales the piece into it.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/CoreGameplay/AreaBorders.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/Data/PlovetSpawnAreaSettings.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging {

class IStagingAreaConstructor {
public:
    virtual ~IStagingAreaConstructor() = default;
    // Returns the page positions: page p at -(stride * p, 0, 0).
    virtual std::vector<engine::Vector3> Build(
        const std::vector<engine::Handle<Blocks::Plovet>>& plovetsInLevel,
        const Data::PlovetSpawnAreaSettings& settings, const AreaBorders& areaBorders,
        engine::Transform& plovetCellZoneRoot, engine::Transform& pagesRoot, float gridCellLength,
        engine::Vector2 gridCellSizeLimits) = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging
