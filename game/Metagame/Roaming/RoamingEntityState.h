// What a roaming character is doing this frame.
#pragma once

namespace korvel::Plovets::Metagame::Roaming {

enum class RoamingEntityState { Idle = 0, Moving = 1, Rotating = 2, Animating = 3 };

}  // namespace korvel::Plovets::Metagame::Roaming
