// A stop on a roaming character's path: how far along the path it lies, the
// heading to turn to there, how long to stay and the animation to play.
#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace korvel::Plovets::Metagame::Roaming {

struct PathCheckpoint {
    float length = 0.0f;             // distance along the path, at least 0
    engine::Vector3 targetRotation;  // Euler degrees; only the heading is turned to
    float waitDuration = 0.0f;       // game seconds after the turn
    std::string animationName;       // animator trigger fired once turned

    template <class V>
    void Fields(V& v) {
        v("length", length);
        v("targetRotation", targetRotation);
        v("waitDuration", waitDuration);
        v("animationName", animationName);
    }
};

}  // namespace korvel::Plovets::Metagame::Roaming
