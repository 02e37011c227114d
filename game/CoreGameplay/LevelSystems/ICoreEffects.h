// What the board raises besides its gameplay events: effect events (sounds, particles) and
// haptics. The grid, the word check and the pieces are handed one instead of reaching for
// the game's registry; where none is handed in (tests, tools) nothing is raised.
#pragma once

#include <memory>

#include "game/Gameflow/GameFx/GameFxEvents.h"
#include "game/Infrastructure/Haptics/HapticFeedbackType.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems {

class ICoreEffects {
public:
    virtual ~ICoreEffects() = default;
    virtual void RaiseFx(Gameflow::GameFx::GameFxEvents id) = 0;
    virtual void RequestHaptic(Infrastructure::HapticFeedbackType type) = 0;

    // Raises nothing; shared, as it holds nothing.
    static const std::shared_ptr<ICoreEffects>& None();
    // `effects`, or None() when it is empty.
    static std::shared_ptr<ICoreEffects> OrNone(std::shared_ptr<ICoreEffects> effects) {
        return effects ? std::move(effects) : None();
    }
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems
