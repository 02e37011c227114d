// The window's developer keys. None is left: the level screens, the navigation bar and the
// developer menu hold what the keys once did; the component stays so a key can come back
// without touching the scenes.
#pragma once

#include "engine/core/Component.h"

namespace korvel::Plovets::DeveloperMenu {

class DeveloperKeyBindings final : public engine::Component {
public:
    void Update() override;
    // Acts on one key; unknown keys and a game not started yet do nothing.
    static void Handle(char key);
};

}  // namespace korvel::Plovets::DeveloperMenu
