// Plays a particle effect on request (bound to a button or an animation in
// a scene). The engine draws no particles yet, so the effect is whatever
// the scene hands in as its play call.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace korvel {

class ParticleControllerr final : public engine::Component {
public:
    // Starts the effect; unset when the object has none.
    std::function<void()> particleSystem;

    void PlayParticle() {
        if (particleSystem) {
            particleSystem();
        }
    }
};

}  // namespace korvel
