// The player object as the level flow drives it.
#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::Player {

// Contract for driving a player through levels: an implementation is initialised, placed by
// position, rotation and scene name, started, then prepared for the level's teardown; the virtual
// destructor permits deletion through this interface.
class IPlayerEntity {
public:
    virtual ~IPlayerEntity() = default;
    virtual void Initialize() = 0;
    virtual void PrepareForLevel(engine::Vector3 startingPosition,
                                 engine::Quaternion startingRotation,
                                 const std::string& levelSceneName) = 0;
    virtual void StartLevel() = 0;
    virtual void PrepareForLevelDestruction() = 0;
};

}  // namespace korvel::Commons::Player
