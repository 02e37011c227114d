// Sets the game's target frame rate when it is created: 60, a custom rate, or leaves it.
#pragma once

#include "engine/core/Component.h"

namespace korvel::Commons::Utility {

class GameUtility final : public engine::Component {
public:
    bool target60Fps = true;
    bool targetCustomFPS = false;
    int targetFPS = 0;

    void Awake() override;
};

}  // namespace korvel::Commons::Utility
