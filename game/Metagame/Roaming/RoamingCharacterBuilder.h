// Makes a roaming character of the bookstore scene from its data: the
// character object with its behaviour, its figure of boxes under an
// animator (bobbing while it walks, standing still at its stops) and one
// path object per path carrying the spline and the stops. An interruptable
// character hands its start to the tutorial interrupts.
#pragma once

#include "engine/core/Transform.h"
#include "game/Metagame/Roaming/RoamingCharacters.h"
#include "game/Metagame/Roaming/RoamingEntity.h"

namespace korvel::Plovets::Metagame::Roaming {

class RoamingCharacterBuilder {
public:
    RoamingCharacterBuilder() = delete;

    // The figure's animator state while it stands at a stop.
    static constexpr const char* StandingState = "Standing";

    // Under `room` (the section's room, so the character shows only while
    // the section is open); the character is set up and stands still.
    static RoamingEntity& Build(const RoamingCharacterData& data, engine::Transform& room);
};

}  // namespace korvel::Plovets::Metagame::Roaming
